/*
 * Checks how view states show and hide their views, run a one-time enter action and take a
 * snapshot of the camera. The states are called directly, without a transition, so each test
 * decides the order of OnLeave and OnEnter itself. The shared journal shows the order in which the
 * steps ran.
 */
#include "ui/views/AViewState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneTestSupport.h"
#include "support/Statics.h"
#include "ui/views/ViewFixture.h"

namespace {

using scene::CameraLock;
using viewtest::Pose;
using viewtest::TestView;

class AViewStateTest : public enginetest::RuntimeTest {
protected:
    AViewStateTest() { testing_support::ResetStatics(); }
    ~AViewStateTest() override { testing_support::ResetStatics(); }

    TestView& map = TestView::Build(journal, "Map", Pose(0));
    TestView& town = TestView::Build(journal, "Town", Pose(5));
};

TEST_F(AViewStateTest, LeavingForTheSameViewKeepsItActiveAndForAnotherHidesIt)
{
    TestView::StateA overview(map, Pose(0), "Overview");
    TestView::StateB region(map, Pose(1), "Region");
    TestView::StateA home(town, Pose(5), "Home");
    overview.OnEnter(home);
    EXPECT_TRUE(map.IsActive());

    // OnLeave is given the state that comes next. Region belongs to the same view, so Map must not
    // be hidden; the later leave for home, a state of Town, hides it.
    overview.OnLeave(region);
    EXPECT_TRUE(map.IsActive());
    region.OnEnter(overview);
    region.OnLeave(home);
    EXPECT_FALSE(map.IsActive());
    home.OnEnter(region);
    EXPECT_TRUE(town.IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"Overview.enter", "Overview.leave", "Region.enter", "Region.leave",
                                                 "Home.enter"}));
}

TEST_F(AViewStateTest, AnEnterActionRunsOnceAfterTheEnterStepAndMarksTheNameMeanwhile)
{
    TestView::StateA home(town, Pose(5), "Home");
    TestView::StateB visit(town, Pose(6), "Visit");
    EXPECT_EQ(home.ToString(), "TestView.StateA");
    home.SetEnterAction([this] { journal.push_back("first action"); });
    // A state holds one enter action, so this one replaces the first, which never runs.
    home.SetEnterAction([this] { journal.push_back("restore"); });
    EXPECT_EQ(home.ToString(), "TestView.StateA*");

    home.OnEnter(visit);
    // The action was used up by the first entry, so the second adds just "Home.enter" and the star
    // is gone from the name.
    home.OnEnter(visit);
    EXPECT_EQ(journal, (std::vector<std::string>{"Home.enter", "restore", "Home.enter"}));
    EXPECT_EQ(home.ToString(), "TestView.StateA");
}

TEST_F(AViewStateTest, ASnapshotTakesThePresentPoseWithTheCamerasSpeedAndLock)
{
    // Init moves the camera to the view's home pose, so it has to come before SetState, or it
    // would overwrite the state set there.
    town.Init();
    town.GetCamera().SetState(Pose(2, 30, 4, CameraLock::Locked));
    town.Camera().GetTransform().SetLocalPosition({3, 3, 3});
    // This pose differs from the camera in position, field of view, speed and lock, so the checks
    // can tell that the snapshot replaced each of them.
    TestView::StateA home(town, Pose(5, 40, 0.5f, CameraLock::Free), "Home");

    EXPECT_EQ(&home.MakeSnapshot(), &home);
    const scene::CameraState& pose = *home.GetCameraState();
    EXPECT_EQ(pose.position, (engine::Vector3{3, 3, 3}));
    EXPECT_EQ(pose.fieldOfView, 30);
    EXPECT_EQ(pose.animationSpeed, 4);
    EXPECT_TRUE(pose.locked);
}

TEST_F(AViewStateTest, AViewIsInitialisedOnce)
{
    town.Init();
    town.Init();
    // DoInit of the test view does the counting, so the second Init did not reach it.
    EXPECT_EQ(town.inits, 1);
}

} // namespace
