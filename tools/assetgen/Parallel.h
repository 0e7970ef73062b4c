// Parallel: runs a job for every index on a few threads; the results must not depend on which
// thread ran which index.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace assetgen {

template <class Job>
void ParallelFor(size_t count, int threads, const Job& job) {
    std::atomic<size_t> next{0};
    auto worker = [&]() {
        for (size_t i = next++; i < count; i = next++) {
            job(i);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (auto& t : pool) {
        t.join();
    }
}

}  // namespace assetgen
