/*
 * Runs the transitions between view states frame by frame and checks when the views switch, how
 * dark the screen fader is and when the returned promise resolves. The fixture starts with Town
 * active and Map hidden; home and visit are states of Town, overview is a state of Map. The states
 * write their leave and enter steps to a journal, so an empty journal means that no switch has
 * happened yet. Time is advanced through Frames, so frame counts decide what must have finished at
 * a check.
 */
#include "ui/transitions/Transitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "engine/ui/Image.h"
#include "engine/scene/SceneTestSupport.h"
#include "support/Statics.h"
#include "ui/views/ViewFixture.h"

namespace {

using scene::transitions::Transitions;
using viewtest::Pose;
using viewtest::TestView;
using Journal = std::vector<std::string>;

// Frames of 10 ms: a fade of 1 / 1.8 s has its last frame at 0.56 s.
constexpr double FRAME = 0.01;
// Has to be even: the fade test runs it in halves of 28 frames.
constexpr int FADE_FRAMES = 56;

class TransitionsTest : public enginetest::RuntimeTest {
protected:
    TransitionsTest()
    {
        testing_support::ResetStatics();
        town.SetActive(true);
        town.Init();
        map.Init();
    }
    ~TransitionsTest() override { testing_support::ResetStatics(); }

    // Opacity of the fader's background, counted as 0 when the fader object is inactive, since its
    // last colour is then not on screen.
    static float Darkness(TestView& view)
    {
        auto& fader = view.Fader();
        return fader.GetGameObject().ActiveSelf() ? fader.background->GetColor().a : 0;
    }

    // The views come before the states because the states below take references to them.
    TestView& town = TestView::Build(journal, "Town", Pose(5));
    TestView& map = TestView::Build(journal, "Map", Pose(0));
    scene::ViewStatePtr home = std::make_shared<TestView::StateA>(town, Pose(5), "Home");
    scene::ViewStatePtr visit = std::make_shared<TestView::StateB>(town, Pose(9, 20), "Visit");
    scene::ViewStatePtr overview = std::make_shared<TestView::StateA>(map, Pose(-3, 70), "Overview");
};

TEST_F(TransitionsTest, AnInstantTransitionHasSwitchedAndPlacedTheCameraBeforeItReturns)
{
    // No frame runs in this test, so whatever the checks see was done inside Run.
    engine::Promise<void> done = Transitions::INSTANT.Run(home, overview);
    EXPECT_TRUE(done.IsResolved());
    EXPECT_EQ(journal, (Journal{"Home.leave", "Overview.enter"}));
    EXPECT_FALSE(town.IsActive());
    EXPECT_TRUE(map.IsActive());
    EXPECT_EQ(map.Camera().FieldOfView(), 70);
    EXPECT_EQ(map.GetCamera().CurrentState(), overview->GetCameraState());
}

TEST_F(TransitionsTest, AFadeDarkensTheOldViewSwitchesAtFullBlackAndBrightensTheNewOne)
{
    engine::Promise<void> done = Transitions::FADE.Run(home, overview);
    EXPECT_EQ(Darkness(town), 0);
    // 28 frames are 0.28 s, and 0.28 * 1.8 = 0.504, hence the tolerance of 0.01 around one half.
    Frames(FADE_FRAMES / 2, FRAME);
    EXPECT_NEAR(Darkness(town), 0.5f, 0.01f);
    // This makes 55 frames, where the fade has reached 0.55 * 1.8 = 0.99: almost black, but not
    // yet the moment to switch.
    Frames(FADE_FRAMES / 2 - 1, FRAME);
    EXPECT_TRUE(journal.empty()) << "switched before full black";
    EXPECT_TRUE(town.IsActive());

    Frames(1, FRAME);
    EXPECT_EQ(journal, (Journal{"Home.leave", "Overview.enter"}));
    EXPECT_FALSE(town.Fader().GetGameObject().ActiveSelf());
    EXPECT_EQ(Darkness(map), 1) << "the new view shows in the frame of the switch";
    EXPECT_EQ(map.Camera().FieldOfView(), 70);

    // The fade-in is counted from the frame of the switch. After 55 more frames about 0.01 of
    // darkness is left, so the promise must still be pending.
    Frames(FADE_FRAMES - 1, FRAME);
    EXPECT_TRUE(done.IsPending());
    EXPECT_GT(Darkness(map), 0);
    Frames(1, FRAME);
    EXPECT_TRUE(done.IsResolved());
    EXPECT_FALSE(map.Fader().GetGameObject().ActiveSelf());
}

TEST_F(TransitionsTest, AFadeAndPanWithinOneViewPansDuringBothFades)
{
    // The pan leaves a state of speed 1 and lasts a second; the fades together 1.12 s.
    engine::Promise<void> done = Transitions::FADE_AND_PAN.Run(home, visit);
    Frames(1, FRAME);
    EXPECT_GT(town.Camera().GetTransform().LocalPosition().x, 5) << "the pan starts with the fade-out";
    // With the frame above this completes the 56 of the fade-out. Leave and enter are run even
    // though both states belong to the same view.
    Frames(FADE_FRAMES - 1, FRAME);
    EXPECT_EQ(journal, (Journal{"Home.leave", "Visit.enter"}));
    // Brings the total to 105 frames, or 1.05 s: past the end of the pan at 1 s, but before the
    // fade-in ends at 1.12 s.
    Frames(105 - FADE_FRAMES, FRAME);
    EXPECT_EQ(town.GetCamera().CurrentState(), visit->GetCameraState());
    EXPECT_TRUE(done.IsPending());
    // The remaining 7 frames bring the total to 112, the length of two fades.
    Frames(2 * FADE_FRAMES - 105, FRAME);
    EXPECT_TRUE(done.IsResolved());
    EXPECT_TRUE(town.IsActive());
}

TEST_F(TransitionsTest, AFadeAndPanBetweenViewsSwitchesThenPansWhileFadingIn)
{
    const engine::Vector3 left = map.Camera().GetTransform().LocalPosition();
    engine::Promise<void> done = Transitions::FADE_AND_PAN.Run(home, overview);
    Frames(FADE_FRAMES - 1, FRAME);
    EXPECT_EQ(map.Camera().GetTransform().LocalPosition(), left) << "the hidden camera must wait for the switch";
    Frames(1, FRAME);
    EXPECT_EQ(journal, (Journal{"Home.leave", "Overview.enter"}));
    EXPECT_TRUE(map.GetCamera().IsAnimating());
    Frames(FADE_FRAMES, FRAME);
    EXPECT_TRUE(done.IsPending()) << "the pan of a second outlasts the fade-in";
    // 56 + 48 = 104 frames after the switch, 1.04 s, just past the pan of one second that began
    // there.
    Frames(48, FRAME);
    EXPECT_TRUE(done.IsResolved());
    EXPECT_EQ(map.Camera().FieldOfView(), 70);
}

TEST_F(TransitionsTest, ARefusedFadeIsLoggedAndTheViewsSwitchWithoutIt)
{
    // Keeps the fader of the old view occupied, so that the transition below cannot get its own
    // fade-out.
    engine::Promise<void> busy = town.Fader().FadeOut();
    engine::Promise<void> refused = town.Fader().FadeIn();
    EXPECT_TRUE(refused.IsRejected());

    engine::Promise<void> done = Transitions::FADE.Run(home, overview);
    // These checks come before any frame has run: the switch doesn't wait for the fade that is
    // still going on.
    EXPECT_TRUE(log.Contains("screen fader is still active"));
    EXPECT_EQ(journal, (Journal{"Home.leave", "Overview.enter"}));
    EXPECT_EQ(map.GetCamera().CurrentState(), overview->GetCameraState());
    Frames(FADE_FRAMES, FRAME);
    EXPECT_TRUE(busy.IsResolved());
    EXPECT_TRUE(done.IsResolved());
}

TEST_F(TransitionsTest, TheShortcutsWithoutASceneRootRaiseAnInvalidOperation)
{
    try {
        Transitions::FadeTo(overview);
        // Reached if FadeTo returns normally; without it a missing exception would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const vorlApp::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "no instance set for GameController");
    }
    EXPECT_THROW(Transitions::BackInstant(), vorlApp::InvalidOperationException);
    // The calls failed before a state was left or entered.
    EXPECT_TRUE(journal.empty());
}

} // namespace
