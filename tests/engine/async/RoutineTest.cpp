/*
 * Checks when routines run, wait, fail and end. A test starts coroutines on a host component,
 * steps the runtime frame by frame and compares a journal of strings with the expected order of
 * events. Uncaught errors are read from the captured log, and the destruction of a coroutine frame
 * is seen through a local object that writes to the same journal.
 */
#include "../scene/SceneTestSupport.h"

#include "engine/async/Routine.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::NextFrame;
using engine::Object;
using engine::Routine;
using engine::RoutineHandle;
using engine::WaitSeconds;
using engine::WaitUntil;
using engine::WaitWhile;
using Journal = std::vector<std::string>;

// Writes its label to the journal when it goes, so a test sees a routine's frame destroyed.
struct Probe {
    // Held by reference, so the journal has to outlive each routine frame that contains a probe.
    Journal& journal;
    std::string label;
    ~Probe() { journal.push_back(label + " destroyed"); }
};

struct Host : Component {};

// Gives each test an active object with a host to start routines on, and a ready-made routine that
// leaves a trace of its steps.
class RoutineTest : public enginetest::RuntimeTest {
protected:
    Host& host = GameObject::Create("Host").AddComponent<Host>();

    // The name is taken by value because the coroutine frame keeps its own copy of it; a reference
    // to a caller's temporary would dangle after the first wait. A count of 2 writes two steps and
    // then the done entry, which takes two frames after the start.
    Routine Steps(std::string name, int count)
    {
        for (int i = 0; i < count; ++i) {
            journal.push_back(name + std::to_string(i));
            co_await NextFrame{};
        }
        journal.push_back(name + " done");
    }
};

TEST_F(RoutineTest, FirstPartRunsAtOnceThenOneStepPerFrame)
{
    RoutineHandle handle = host.StartRoutine(Steps("a", 2));
    EXPECT_EQ(journal, (Journal{"a0"}));
    EXPECT_TRUE(handle.IsRunning());
    Frames(1);
    EXPECT_EQ(journal, (Journal{"a0", "a1"}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"a0", "a1", "a done"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StartedInsideAFrameItWaitsForTheNextOne)
{
    struct Starter : Component {
        Routine routine;
        // Runs within the first frame. If the new routine were also resumed in that frame, "s
        // done" would be in the journal one frame too early.
        void Start() override { StartRoutine(std::move(routine)); }
    };
    auto& starter = GameObject::Create("Starter").AddComponent<Starter>();
    starter.routine = Steps("s", 1);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"s0"}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"s0", "s done"}));
}

TEST_F(RoutineTest, WaitsOnScaledTimeAndConditions)
{
    bool open = false;
    int frames = 0;
    // The coroutine reaches its captures through the lambda object, so the lambda must be a named
    // local that lives as long as the routine. A temporary would be gone by the first resume.
    auto waiter = [&]() -> Routine {
        co_await WaitSeconds{1};
        journal.push_back("second at " + std::to_string(frames));
        co_await WaitUntil{[&] { return open; }};
        journal.push_back("opened at " + std::to_string(frames));
        co_await WaitWhile{[&] { return open; }};
        journal.push_back("closed at " + std::to_string(frames));
    };
    host.StartRoutine(waiter());
    // The count goes up before the step, so an entry written during the tenth step says 10.
    auto step = [&](double delta) {
        ++frames;
        runtime.Step(delta);
    };
    // Nine steps make 0.9 s, short of the wait. A plain double sum of ten steps is
    // 0.9999999999999999, which still has to count as the full second.
    for (int i = 0; i < 9; ++i)
        step(0.1);
    EXPECT_TRUE(journal.empty());
    step(0.1); // ten frames of 0.1 s make the second despite rounding
    EXPECT_EQ(journal, (Journal{"second at 10"}));
    step(0.1);
    open = true;
    step(0.1);
    open = false;
    runtime.SetTimeScale(0); // conditions do not depend on time
    step(0.1);
    EXPECT_EQ(journal, (Journal{"second at 10", "opened at 12", "closed at 13"}));
}

TEST_F(RoutineTest, NestedRoutinesRunToCompletionAndPassErrorsUp)
{
    // Suspends once before it throws, so the error arises in a later frame than the call and has
    // to travel through the awaiting parent.
    auto failing = [&]() -> Routine {
        journal.push_back("child fails");
        co_await NextFrame{};
        throw std::runtime_error("no path");
    };
    auto parent = [&]() -> Routine {
        journal.push_back("parent");
        co_await Steps("child", 2);
        journal.push_back("parent after child");
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            journal.push_back(std::string("caught ") + e.what());
        }
        // The same failure without a handler: it ends the parent too and is reported for the host.
        co_await failing();
        journal.push_back("not reached");
    };
    RoutineHandle handle = host.StartRoutine(parent());
    EXPECT_EQ(journal, (Journal{"parent", "child0"}));
    // Four frames are the least this takes, two for the steps and one for each failing child; the
    // fifth must add nothing.
    Frames(5);
    EXPECT_EQ(journal, (Journal{"parent", "child0", "child1", "child done", "parent after child", "child fails",
                                "caught no path", "child fails"}));
    EXPECT_FALSE(handle.IsRunning());
    // Two errors were thrown, but the caught one is not logged, and the other is logged once
    // although it passed through two routines.
    ASSERT_EQ(log.Count(engine::LogLevel::Exception), 1u);
    EXPECT_TRUE(log.Contains("routine of ")) << log.lines[0].second;
    EXPECT_TRUE(log.Contains("Host on /Host: no path")) << log.lines[0].second;
}

TEST_F(RoutineTest, AFailingRoutineLeavesTheOthersRunning)
{
    auto boom = []() -> Routine {
        co_await NextFrame{};
        throw std::logic_error("boom");
    };
    // Throws in the first frame, the same one in which the other routine has to write "b1".
    host.StartRoutine(boom());
    host.StartRoutine(Steps("b", 2));
    Frames(2);
    EXPECT_EQ(journal, (Journal{"b0", "b1", "b done"}));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(RoutineTest, StopsWithItsHostAndDestroysItsLocals)
{
    // The loop has no exit, so the probe's entry can only come from the frame being destroyed from
    // outside.
    auto guarded = [&](std::string label) -> Routine {
        Probe probe{journal, label};
        for (;;)
            co_await NextFrame{};
    };
    // Stopped by handle: the frame goes at once.
    RoutineHandle byHandle = host.StartRoutine(guarded("by handle"));
    host.StopRoutine(byHandle);
    EXPECT_EQ(journal, (Journal{"by handle destroyed"}));
    EXPECT_FALSE(byHandle.IsRunning());

    // A disabled host keeps its routines; an inactive object ends them.
    journal.clear();
    RoutineHandle keeps = host.StartRoutine(guarded("hosted"));
    host.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(keeps.IsRunning());
    host.GetGameObject().SetActive(false);
    // No frame is stepped between the deactivation and this check: the routine ends inside
    // SetActive.
    EXPECT_EQ(journal, (Journal{"hosted destroyed"}));
    EXPECT_FALSE(keeps.IsRunning());

    // Destroying the host ends them at the end of the frame.
    journal.clear();
    host.GetGameObject().SetActive(true);
    // The host component is still disabled from above, yet the routine starts: what counts is that
    // the object is active.
    RoutineHandle destroyed = host.StartRoutine(guarded("destroyed"));
    Object::Destroy(host.GetGameObject());
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, (Journal{"destroyed destroyed"}));
    EXPECT_FALSE(destroyed.IsRunning());
}

TEST_F(RoutineTest, ARoutineMayStopItself)
{
    auto quitter = [&]() -> Routine {
        Probe probe{journal, "quitter"};
        co_await NextFrame{};
        // A coroutine frame cannot be destroyed while its body is executing, so the stop takes
        // effect at the next co_await. The journal shows that order: the entry after this call
        // comes before the probe's.
        host.StopAllRoutines();
        journal.push_back("runs on to its next wait");
        co_await NextFrame{};
        journal.push_back("not reached");
    };
    host.StartRoutine(quitter());
    Frames(3);
    EXPECT_EQ(journal, (Journal{"runs on to its next wait", "quitter destroyed"}));
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveObject)
{
    host.GetGameObject().SetActive(false);
    // The coroutine is created here but the journal stays empty, so its body does not run until a
    // host starts it.
    RoutineHandle handle = host.StartRoutine(Steps("x", 1));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("routine not started: "));
    EXPECT_TRUE(log.Contains("Host on /Host is not active in the hierarchy"));
    // A delayed call is refused in the same way, even with no delay.
    EXPECT_FALSE(host.Invoke(0, [] {}));
}

} // namespace
