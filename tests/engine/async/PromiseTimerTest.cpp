/*
 * Drives a PromiseTimer by hand and checks in which update its promises resolve or reject. Time
 * passes only by the deltas given to Update, so each result is exact and needs no real clock. The
 * continuations write to locals captured by reference, which the tests read after the Update or
 * Cancel call that should have run them.
 */
#include "../scene/SceneTestSupport.h"

#include "engine/async/PromiseTimer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using engine::Promise;
using engine::PromiseTimer;
using engine::TimeData;

class PromiseTimerTest : public ::testing::Test {
protected:
    enginetest::CapturedLog log;
    PromiseTimer timer;
};

TEST_F(PromiseTimerTest, WaitForResolvesInTheUpdateThatReachesIt)
{
    int resolvedAt = 0;
    int update = 0;
    // The continuation stores the loop counter, so it tells which update ran it. Three steps of
    // 0.1 add up to just over 0.3 in double, hence the third.
    timer.WaitFor(0.3).Then([&] { resolvedAt = update; });
    bool zero = false;
    timer.WaitFor(0).Then([&] { zero = true; });
    EXPECT_FALSE(zero) << "never inside the call that creates it";
    for (update = 1; update <= 5; ++update)
        timer.Update(0.1);
    EXPECT_TRUE(zero);
    EXPECT_EQ(resolvedAt, 3);
    EXPECT_EQ(timer.PendingCount(), 0u);
}

TEST_F(PromiseTimerTest, PredicatesSeeElapsedTime)
{
    std::vector<TimeData> seen;
    bool until = false, whileDone = false;
    timer.Update(5); // waits measure from their own start
    // The predicate runs once in each update and sees elapsed times of 0.5, 0.75 and 1.0. Had the
    // five seconds before the wait counted, the first would be 5.5.
    timer.WaitUntil([&](const TimeData& t) {
        seen.push_back(t);
        return t.elapsedUpdates == 3;
    }).Then([&] { until = true; });
    bool busy = true;
    timer.WaitWhile([&](const TimeData&) { return busy; }).Then([&] { whileDone = true; });
    timer.Update(0.5);
    timer.Update(0.25);
    busy = false;
    timer.Update(0.25);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_DOUBLE_EQ(seen[0].elapsedTime, 0.5);
    EXPECT_DOUBLE_EQ(seen[1].deltaTime, 0.25);
    EXPECT_DOUBLE_EQ(seen[2].elapsedTime, 1.0);
    EXPECT_TRUE(until);
    EXPECT_TRUE(whileDone);
}

TEST_F(PromiseTimerTest, CancelRejectsWithACancellationError)
{
    Promise<void> wait = timer.WaitFor(10);
    bool cancelled = false;
    // An exception_ptr shows its type only when rethrown; with another type the flag would stay
    // false.
    wait.Catch([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const engine::PromiseCancelledError&) {
            cancelled = true;
        }
    });
    EXPECT_TRUE(timer.Cancel(wait));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(timer.Cancel(wait));
    EXPECT_FALSE(timer.Cancel(Promise<void>()));
    // Goes past the ten seconds of the cancelled wait, which must neither settle again nor log
    // anything.
    timer.Update(20);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PromiseTimerTest, ThrowingPredicateRejectsItsWaitOnly)
{
    std::string error;
    // The return type has to be spelled out: a body that only throws would be deduced as void.
    timer.WaitUntil([](const TimeData&) -> bool { throw std::runtime_error("no camera"); }).Catch([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            error = ex.what();
        }
    });
    bool other = false;
    timer.WaitFor(0.1).Then([&] { other = true; });
    timer.Update(0.1);
    EXPECT_EQ(error, "no camera");
    EXPECT_TRUE(other);
}

TEST_F(PromiseTimerTest, WaitsStartedByAContinuationBeginInTheNextUpdate)
{
    int second = 0;
    int update = 0;
    // The first wait ends in update 1 and its continuation starts a wait of zero. That one is not
    // looked at until update 2, and the outer promise follows it.
    timer.WaitFor(0.1).Then([&] { return timer.WaitFor(0); }).Then([&] { second = update; });
    for (update = 1; update <= 3; ++update)
        timer.Update(0.1);
    EXPECT_EQ(second, 2);
}

} // namespace
