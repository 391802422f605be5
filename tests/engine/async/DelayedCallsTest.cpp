/*
 * Tests calls that a component schedules for later, once or repeatedly. The calls run inside the
 * runtime's steps, so a test schedules them, advances time by known amounts and compares the frame
 * numbers or counters they left. Cancelling, deactivating the host and exceptions thrown by a call
 * are covered too.
 */
#include "../scene/SceneTestSupport.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::InvokeHandle;

// Adds nothing of its own; scheduling is part of Component.
struct Host : Component {};

class DelayedCallsTest : public enginetest::RuntimeTest {
protected:
    Host& host = GameObject::Create("Host").AddComponent<Host>();

    // Frame numbers (1-based from now) at which the call ran, over count frames of delta.
    std::vector<int> FramesOfCalls(std::vector<int>& calls, int count, double delta)
    {
        // The frame number is set before the step, because the calls run inside the step and
        // record it.
        for (int i = 1; i <= count; ++i) {
            current = i;
            runtime.Step(delta);
        }
        return calls;
    }

    // The lambdas read it through the fixture when they run, not when they are scheduled.
    int current = 0;
};

TEST_F(DelayedCallsTest, InvokeRunsOnceWhenDue)
{
    std::vector<int> calls;
    host.Invoke(0.5, [&] { calls.push_back(current); });
    // A delay of 0 still waits for the next step. The minus sign tells this call apart: it gives
    // -1 in frame 1, the other 2 after 2 × 0.25 s.
    host.Invoke(0, [&] { calls.push_back(-current); });
    EXPECT_TRUE(host.IsInvoking());
    EXPECT_EQ(FramesOfCalls(calls, 4, 0.25), (std::vector<int>{-1, 2}));
    EXPECT_FALSE(host.IsInvoking());
}

TEST_F(DelayedCallsTest, InvokeRepeatingStaysOnItsGrid)
{
    std::vector<int> calls;
    InvokeHandle handle = host.InvokeRepeating(1, 0.5, [&] { calls.push_back(current); });
    // First due at 1 s, which is frame 4, then every 0.5 s, two frames apart. The steps of 0.25
    // are exact in binary, so no rounding shifts a call.
    EXPECT_EQ(FramesOfCalls(calls, 10, 0.25), (std::vector<int>{4, 6, 8, 10}));
    host.CancelInvoke(handle);
    EXPECT_FALSE(handle.IsPending());
    calls.clear();
    EXPECT_TRUE(FramesOfCalls(calls, 4, 0.25).empty());
    // An interval of zero is refused when scheduling.
    EXPECT_THROW(host.InvokeRepeating(0, 0, [] {}), std::invalid_argument);
}

TEST_F(DelayedCallsTest, CancelledOrEndedWithTheHost)
{
    int calls = 0;
    InvokeHandle kept = host.InvokeRepeating(0, 0.1, [&] { ++calls; });
    // Adds 100 so that a cancelled call that ran anyway would stand out in the sum.
    InvokeHandle cancelled = host.Invoke(0.1, [&] { calls += 100; });
    host.CancelInvoke(cancelled);
    runtime.Step(0.1);
    EXPECT_EQ(calls, 1);

    // Deactivating the object drops its pending calls, and activating it again does not bring them
    // back.
    host.GetGameObject().SetActive(false);
    EXPECT_FALSE(kept.IsPending());
    host.GetGameObject().SetActive(true);
    host.Invoke(0.1, [&] { calls += 10; });
    // Without a handle it cancels what the host still has waiting.
    host.CancelInvoke();
    runtime.Step(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallsTest, ThrowingRepeatingCallIsLoggedAndGoesOn)
{
    int calls = 0;
    host.InvokeRepeating(0, 0.1, [&] {
        ++calls;
        throw std::runtime_error("tick failed");
    });
    runtime.Step(0.1);
    runtime.Step(0.1);
    EXPECT_EQ(calls, 2);
    // One report for each run: the exception neither escapes the step nor ends the repetition.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 2u);
    EXPECT_TRUE(log.Contains("delayed call of "));
    EXPECT_TRUE(log.Contains("Host on /Host: tick failed"));
}

} // namespace
