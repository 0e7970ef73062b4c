// The generator's thread helpers: every job runs once on any number of threads, and a job that
// fails ends the run with its own message instead of ending the process.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <string>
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

// One failing job per thread, all under way at once: a latch holds each of them until every
// thread is inside one, so no thread can run ahead whatever the scheduling, and then each
// fails. No index after them may start, and the caller gets one of their messages; on one
// thread that is the first failure's.
TEST(ParallelFor, AFailingJobReachesTheCallerAndStopsTheRest) {
    constexpr size_t kFirstFailing = 4;
    for (int threads : {1, 3}) {
        const size_t lastFailing = kFirstFailing + static_cast<size_t>(threads) - 1;
        std::latch allFailing(threads);
        std::atomic<size_t> started{0};
        try {
            assetgen::ParallelFor(1000, threads, [&](size_t i) {
                ++started;
                if (i >= kFirstFailing && i <= lastFailing) {
                    allFailing.arrive_and_wait();
                    throw std::runtime_error("cannot save lvl5/k" + std::to_string(i) + ".png");
                }
            });
            ADD_FAILURE() << "no exception on " << threads << " threads";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            if (threads == 1) {
                EXPECT_EQ(message, "cannot save lvl5/k4.png");
            } else {
                EXPECT_TRUE(message == "cannot save lvl5/k4.png" ||
                            message == "cannot save lvl5/k5.png" ||
                            message == "cannot save lvl5/k6.png")
                    << message;
            }
        }
        EXPECT_EQ(started, lastFailing + 1) << threads << " threads";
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
