/*
 * Drives a camera controller through pans, direct state changes and layer masks, on a view whose
 * home state has speed 2. A pan takes 1 / speed seconds, by the speed of the state being left, so
 * from home it lasts 0.5 s or four frames of 0.125 s. The target becomes the current state when
 * the pan arrives, and with it come the target's speed and lock. The frame counts in the tests
 * rest on this.
 */
#include "ui/views/ACameraController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneTestSupport.h"
#include "support/Statics.h"
#include "ui/views/ViewFixture.h"

namespace {

using scene::CameraLock;
using viewtest::Pose;
using viewtest::TestView;

class ACameraControllerTest : public enginetest::RuntimeTest {
protected:
    // Init puts the camera at the home pose, so every test starts idle at x = 0 with a field of
    // view of 40 and speed 2.
    ACameraControllerTest()
    {
        testing_support::ResetStatics();
        view.SetActive(true);
        view.Init();
    }
    ~ACameraControllerTest() override
    {
        // Layer names are static, so a name set by one test would otherwise still be known in the
        // next.
        engine::LayerMask::ResetNames();
        testing_support::ResetStatics();
    }

    engine::Vector3 Position() { return view.Camera().GetTransform().LocalPosition(); }

    // Must be declared before camera, whose initialiser asks the view for its controller.
    TestView& view = TestView::Build(journal, "Town", Pose(0, 40, 2));
    scene::ACameraController& camera = view.GetCamera();
};

TEST_F(ACameraControllerTest, APanTakesTheSpeedOfTheStateItLeavesStartsUnmovedAndEndsOnTheTarget)
{
    // The target's own speed (0.5) would make it last two seconds.
    const scene::CameraStatePtr target = Pose(8, 60, 0.5f, CameraLock::Locked);
    std::vector<float> fieldOfViews;
    engine::Promise<void> arrived = camera.PanTo(target);

    EXPECT_TRUE(camera.IsAnimating());
    EXPECT_EQ(Position(), (engine::Vector3{0, 10, 0}));
    EXPECT_FALSE(camera.IsLocked());
    // Three of the four frames: the field of view goes from 40 to 60 in steps of 5. The frame time
    // of 0.125 s is exact in binary, which lets the values be compared without a tolerance.
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1, 0.125);
        fieldOfViews.push_back(view.Camera().FieldOfView());
    }
    EXPECT_EQ(fieldOfViews, (std::vector<float>{45, 50, 55}));
    EXPECT_TRUE(arrived.IsPending());
    // The target is locked, but its lock must not apply while the camera is still on its way.
    EXPECT_FALSE(camera.IsLocked());

    Frames(1, 0.125);
    EXPECT_TRUE(arrived.IsResolved());
    EXPECT_FALSE(camera.IsAnimating());
    EXPECT_EQ(Position(), target->position);
    EXPECT_EQ(view.Camera().FieldOfView(), 60);
    // Compared by angle, because two quaternions for the same rotation can differ in rounding or
    // in sign.
    EXPECT_TRUE(engine::Quaternion::Angle(view.Camera().GetTransform().LocalRotation(), target->rotation) < 0.01f);
    EXPECT_EQ(camera.CurrentState(), target);
    EXPECT_TRUE(camera.IsLocked());
}

TEST_F(ACameraControllerTest, ReadySubscribersAreCalledAtOnceWhenIdleAndAtTheEndOfARunningPan)
{
    int idleCalls = 0;
    int panCalls = 0;
    engine::Subscription idle = camera.OnCameraReady.Add([&](engine::Camera& c) {
        EXPECT_EQ(&c, &view.Camera());
        ++idleCalls;
    });
    // The camera is idle, so the subscriber has already been called from within Add.
    EXPECT_EQ(idleCalls, 1);

    camera.PanTo(Pose(4)).Done();
    EXPECT_EQ(idleCalls, 1);
    engine::Subscription during = camera.OnCameraReady.Add([&](engine::Camera&) { ++panCalls; });
    EXPECT_EQ(panCalls, 0);
    Frames(3, 0.125);
    EXPECT_EQ(panCalls, 0);
    Frames(1, 0.125);
    // Both subscribers hear of the arrival: the early one for the second time, the one added
    // during the pan for the first.
    EXPECT_EQ(idleCalls, 2);
    EXPECT_EQ(panCalls, 1);
}

TEST_F(ACameraControllerTest, ASecondPanSettlesTheFirstAndTheCameraEndsWhereItWasSentLast)
{
    engine::Promise<void> first = camera.PanTo(Pose(4));
    Frames(1, 0.125);
    // The interrupted pan resolves its promise instead of rejecting it, so code waiting for the
    // first arrival goes on although the camera never got there.
    engine::Promise<void> second = camera.PanTo(Pose(-4));
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(second.IsPending());
    EXPECT_TRUE(camera.IsAnimating());

    Frames(3, 0.125);
    EXPECT_TRUE(camera.IsAnimating()) << "the stopped pan must not clear the running mark";
    // The second pan also takes four frames, so it still uses the home speed of 2. Had the
    // abandoned target, with speed 1, become the current state, eight would be needed.
    Frames(1, 0.125);
    EXPECT_TRUE(second.IsResolved());
    EXPECT_EQ(Position().x, -4);
    // Runs on past the time when the first pan would have ended, to show that it no longer moves
    // the camera.
    Frames(4, 0.125);
    EXPECT_EQ(Position().x, -4);
}

TEST_F(ACameraControllerTest, ASpeedOfZeroOrLessSetsThePoseAtOnce)
{
    for (float speed : {0.0f, -1.0f}) {
        // Set anew in each pass, because the pass before ended on a target with speed 1. The
        // target's own speed is valid, so it is the state being left that decides.
        camera.SetState(Pose(1, 40, speed));
        const scene::CameraStatePtr target = Pose(6);
        engine::Promise<void> arrived = camera.PanTo(target);
        EXPECT_TRUE(arrived.IsResolved()) << speed;
        EXPECT_FALSE(camera.IsAnimating());
        EXPECT_EQ(Position(), target->position);
        EXPECT_EQ(camera.CurrentState(), target);
    }
    EXPECT_TRUE(log.Contains("animationSpeed = 0: the camera takes its state at once"));
}

TEST_F(ACameraControllerTest, TheStateOfTheCameraIsItsPresentPoseWithTheCurrentSpeedAndLock)
{
    camera.SetState(Pose(2, 30, 3, CameraLock::Locked));
    // Moves the transform behind the controller's back, so the pose last set and the present one
    // differ.
    view.Camera().GetTransform().SetLocalPosition({7, 7, 7});
    const scene::CameraStatePtr state = camera.GetState();
    EXPECT_EQ(state->position, (engine::Vector3{7, 7, 7}));
    EXPECT_EQ(state->fieldOfView, 30);
    EXPECT_EQ(state->animationSpeed, 3);
    EXPECT_TRUE(state->locked);
}

TEST_F(ACameraControllerTest, LayersAreIgnoredAndShownByNameAndAnUnknownNameChangesNoBit)
{
    engine::LayerMask::SetLayerName(9, "Buildings");
    const std::uint32_t all = view.Camera().CullingMask();
    camera.IgnoreLayer("Buildings");
    // Ignoring a layer clears its bit, here bit 9, and leaves the other bits as they were.
    EXPECT_EQ(view.Camera().CullingMask(), all & ~(1u << 9));
    camera.IgnoreLayer("Nowhere");
    camera.UnignoreLayer("Nowhere");
    EXPECT_EQ(view.Camera().CullingMask(), all & ~(1u << 9));
    EXPECT_TRUE(log.Contains("unknown layer \"Nowhere\""));
    camera.UnignoreLayer("Buildings");
    EXPECT_EQ(view.Camera().CullingMask(), all);
}

} // namespace
