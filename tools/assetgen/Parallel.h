// Parallel: runs a job for every index, or every job of a list, on a few threads; the results must
// not depend on which thread ran which job.
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace assetgen {

// The first exception a job throws stops the handing out of further indices and is thrown again
// here once every thread has finished, so that a failing picture ends the run with its message.
template <class Job>
void ParallelFor(size_t count, int threads, const Job& job) {
    std::atomic<size_t> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto worker = [&]() {
        for (size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                if (!failure) {
                    failure = std::current_exception();
                }
                next = count;
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads && static_cast<size_t>(t) < count; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (auto& t : pool) {
        t.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Jobs gathered first and run together: the pictures of a window, each painted and written by
// whichever thread is free.
class JobList {
public:
    void Add(std::function<void()> job) { m_jobs.push_back(std::move(job)); }
    // Runs every job added, then forgets them.
    void Run(int threads) {
        std::vector<std::function<void()>> jobs;
        jobs.swap(m_jobs);
        ParallelFor(jobs.size(), threads, [&](size_t i) { jobs[i](); });
    }

private:
    std::vector<std::function<void()>> m_jobs;
};

}  // namespace assetgen
