/*
 * Posts work to a pool and checks where its results surface: a worker runs the job, and the
 * follow-up waits in a MainThreadQueue until the test's own thread drains it. Both tests declare
 * the queue before the pool, so it outlives the workers that hand results to it.
 */
#include "engine/platform/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "support/CapturedLog.h"

namespace {

using testing_support::CapturedLog;

TEST(ThreadPool, ResultsReachTheMainThreadOnlyThroughTheQueue)
{
    engine::MainThreadQueue queue;
    engine::ThreadPool pool(3);
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> results;
    // The workers add to this at the same time, so it is atomic; results needs no lock because
    // only the drain touches it.
    std::atomic<int> offMain{0};
    for (int i = 0; i < 20; ++i) {
        pool.Post(
            [i, &offMain, mainThread] {
                offMain += std::this_thread::get_id() != mainThread;
                return i * i;
            },
            queue, [&results, mainThread](int square) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                results.push_back(square);
            });
    }
    pool.WaitIdle();
    EXPECT_TRUE(results.empty()) << "nothing runs on the main thread before the drain";
    EXPECT_EQ(queue.Drain(), 20u);
    EXPECT_EQ(offMain, 20);
    ASSERT_EQ(results.size(), 20u);
    long sum = 0;
    for (int r : results)
        sum += r;
    // The squares of 0 to 19 add up to 19 * 20 * 39 / 6 = 2470, whatever order the workers
    // finished in.
    EXPECT_EQ(sum, 2470);
}

TEST(ThreadPool, FailingWorkIsLoggedAndTheRestStillRuns)
{
    CapturedLog log;
    engine::MainThreadQueue queue;
    std::atomic<int> done{0};
    bool thenCalled = false;
    {
        // With a single worker, the five later jobs can only run if its thread survives the
        // exception.
        engine::ThreadPool pool(1);
        pool.Post([]() -> int { throw std::runtime_error("disk full"); }, queue, [&](int) { thenCalled = true; });
        for (int i = 0; i < 5; ++i)
            pool.Post([&] { ++done; });
        // Destruction finishes what is queued before joining.
    }
    queue.Drain();
    EXPECT_EQ(done, 5);
    EXPECT_FALSE(thenCalled);
    EXPECT_TRUE(log.Contains("thread-pool work: disk full"));
}

} // namespace
