/*
 * Drives the runtime frame by frame on a manual clock and checks the order of work, the time
 * counters, error handling and teardown. A frame runs queued work, input, updates, routines, timed
 * calls, destruction and rendering, in that order. Exceptions from hooks or queued work go to the
 * log and do not end the frame, but misuse such as a nested step throws to its caller. Teardown
 * runs the remaining objects' hooks before the runtime is gone.
 */
#include "SceneTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::NextFrame;
using engine::Object;
using engine::Routine;
using engine::Runtime;
using Journal = std::vector<std::string>;

class RuntimeFrame : public enginetest::RuntimeTest {};

TEST_F(RuntimeFrame, OneFrameRunsItsStepsInOrder)
{
    // Leaves a mark at each stage of a frame that a component can take part in.
    struct Probe : Component {
        Journal& journal;
        explicit Probe(Journal& j) : journal(j) {}
        void Start() override
        {
            journal.push_back("Start");
            StartRoutine(Loop());
            InvokeRepeating(0, 0.1, [this] { journal.push_back("invoke"); });
        }
        void Update() override { journal.push_back("Update"); }
        void LateUpdate() override { journal.push_back("LateUpdate"); }
        void OnDestroy() override { journal.push_back("OnDestroy"); }
        Routine Loop()
        {
            for (;;) {
                // Waits before writing, so the routine makes no entry when it is started and one
                // for each later frame.
                co_await NextFrame{};
                journal.push_back("routine");
            }
        }
    };
    runtime.SetInputHook([&] { journal.push_back("input"); });
    runtime.SetRenderHook([&] { journal.push_back("render"); });
    auto& probe = GameObject::Create("P").AddComponent<Probe>(journal);
    // The first frame gets Start out of the way; the journal is then cleared so that the second
    // shows a steady frame.
    Frames(1);
    runtime.Queue().Post([&] { journal.push_back("queued"); });
    // Destruction is deferred: the probe still gets its updates, routine and timed call in the
    // next frame, and OnDestroy comes just before rendering.
    Object::Destroy(probe);
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"queued", "input", "Update", "LateUpdate", "routine", "invoke", "OnDestroy", "render"}));
}

TEST_F(RuntimeFrame, FrameTimeCountersAndScale)
{
    EXPECT_EQ(runtime.FrameCount(), 0);
    runtime.Step(0.25);
    // Applies to later steps: the total is 0.25 unscaled plus 0.25 * 2, which is 0.75.
    runtime.SetTimeScale(2);
    runtime.Step(0.25);
    EXPECT_EQ(runtime.FrameCount(), 2);
    EXPECT_DOUBLE_EQ(runtime.DeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(runtime.UnscaledDeltaTime(), 0.25);
    EXPECT_DOUBLE_EQ(runtime.TimeSinceStart(), 0.75);
    // A negative step counts as zero, so time does not run backwards.
    runtime.Step(-3);
    EXPECT_EQ(runtime.DeltaTime(), 0);

    // The runtime takes ownership of the clock and hands back a reference for moving it by hand.
    auto& clock = runtime.SetClock(std::make_unique<engine::ManualClock>());
    clock.Advance(1.5);
    EXPECT_DOUBLE_EQ(runtime.RealtimeSinceStartup(), 1.5);
    EXPECT_EQ(&Runtime::Current(), &runtime);
}

TEST_F(RuntimeFrame, OnlyOneRuntimeAndNoFrameInsideAFrame)
{
    // The fixture already holds the one runtime allowed at a time.
    EXPECT_THROW(Runtime second, std::logic_error);
    bool threw = false;
    runtime.SetInputHook([&] {
        // Caught inside the hook, since an exception that left it would merely be logged and the
        // test could not see it.
        try {
            runtime.Step(0.1);
        } catch (const std::logic_error&) {
            threw = true;
        }
    });
    Frames(1);
    EXPECT_TRUE(threw);
    // The refused inner step did not count as a frame.
    EXPECT_EQ(runtime.FrameCount(), 1);
}

TEST_F(RuntimeFrame, ThrowingHooksAndQueuedWorkAreLogged)
{
    runtime.SetInputHook([] { throw std::runtime_error("no pointer"); });
    runtime.SetRenderHook([] { throw std::runtime_error("no window"); });
    int later = 0;
    runtime.Queue().Post([] { throw std::runtime_error("bad packet"); });
    // Must still run although the item queued before it throws.
    runtime.Queue().Post([&] { ++later; });
    Frames(1);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Contains("input hook: no pointer"));
    EXPECT_TRUE(log.Contains("render hook: no window"));
    EXPECT_TRUE(log.Contains("bad packet"));
}

TEST_F(RuntimeFrame, RunEndsOnItsPredicateOrOnQuit)
{
    runtime.SetTargetFrameRate(0);
    runtime.Run([&] { return runtime.FrameCount() == 3; });
    EXPECT_EQ(runtime.FrameCount(), 3);

    // The count has already gone up when this hook runs, so quitting at 5 ends the run within the
    // fifth frame.
    runtime.SetRenderHook([&] {
        if (runtime.FrameCount() == 5)
            runtime.Quit();
    });
    runtime.Run();
    EXPECT_EQ(runtime.FrameCount(), 5);
}

// Uses no fixture, because the runtime must be destroyed inside the test for its last hooks to be
// checked.
TEST(RuntimeTeardown, DestroysEverythingWithItsHooks)
{
    // Declared outside the block so that it outlives the runtime, which writes to it during
    // teardown.
    Journal journal;
    {
        Runtime runtime(std::make_unique<engine::ManualClock>());
        GameObject& root = GameObject::Create("Root");
        root.AddComponent<enginetest::Recorder>(journal);
        GameObject::Create("Child", &root).AddComponent<enginetest::Recorder>(journal);
        GameObject& kept = GameObject::Create("Kept");
        kept.AddComponent<enginetest::Recorder>(journal);
        Object::DontDestroyOnLoad(kept);
        journal.clear();
    }
    // Within a tree, children go before parents, and every OnDisable comes before the first
    // OnDestroy. Objects kept across loads go last, after the scene's own.
    EXPECT_EQ(journal, (Journal{"Child.OnDisable", "Root.OnDisable", "Child.OnDestroy", "Root.OnDestroy",
                                "Kept.OnDisable", "Kept.OnDestroy"}));
    EXPECT_EQ(Runtime::TryCurrent(), nullptr);
}

} // namespace
