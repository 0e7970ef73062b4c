// The generator's thread helpers: every job runs once on any number of threads, and a job that
// fails ends the run with its own message instead of ending the process.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Parallel.h"

namespace pellmark::test {
namespace {

TEST(ParallelFor, RunsEveryIndexOnceWhateverTheThreads) {
    struct Case {
        size_t count;
        int threads;
    };
    // No work, less work than threads, and many more jobs than threads.
    for (const Case c : {Case{0, 3}, Case{1, 1}, Case{2, 4}, Case{5, 1}, Case{200, 3}}) {
        std::vector<std::atomic<int>> runs(c.count);
        assetgen::ParallelFor(c.count, c.threads, [&](size_t i) { ++runs[i]; });
        for (size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(runs[i], 1) << "index " << i << " of " << c.count << " on " << c.threads;
        }
    }
}

TEST(ParallelFor, AFailingJobReachesTheCallerAndStopsTheRest) {
    for (int threads : {1, 3}) {
        std::atomic<int> started{0};
        try {
            assetgen::ParallelFor(1000, threads, [&](size_t i) {
                ++started;
                if (i == 4) {
                    throw std::runtime_error("cannot save lvl5/k11.png");
                }
                if (i > 4) {
                    // Slow enough that the other threads could not get through the rest in the
                    // moment the failing one takes to report, however the threads are scheduled.
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });
            ADD_FAILURE() << "no exception on " << threads << " threads";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "cannot save lvl5/k11.png");
        }
        if (threads == 1) {
            EXPECT_EQ(started, 5);
        } else {
            EXPECT_LT(started, 1000) << threads << " threads";
        }
    }
}

TEST(JobList, RunsEachJobOnceAndStartsEmptyAgain) {
    assetgen::JobList jobs;
    std::vector<std::atomic<int>> runs(7);
    for (size_t i = 0; i < runs.size(); ++i) {
        jobs.Add([&runs, i] { ++runs[i]; });
    }
    jobs.Run(3);
    jobs.Run(3);
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i], 1) << "job " << i;
    }
}

}  // namespace
}  // namespace pellmark::test
