// The town camera's opening flight over the game scene: it plays as the game is shown, hides the
// whole UI until it is over, and never again, neither at a later change of the player over an open
// window nor after the town was left while it flew.

#include "RoadTest.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/codec/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "town/TownCameraController.h"
#include "town/TownController.h"
#include "ui/Controllers.h"
#include "ui/GameController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"

namespace roadtest {
namespace {

using vorlApp::town::TownCameraController;

class OpeningFlightTest : public RoadTest {
protected:
    void Start(engine::Json user)
    {
        StartApp();
        ConnectAndInit(Body({{"status", "ok"}, {"hasActivePin", false}, {"token", "t"}}, {{"user", user}, {"town", Model(1)}}));
    }
    static engine::Json Player(int version, const char* name = "Testplayer")
    {
        return Model(version, {{"userID", 1001}, {"name", name}, {"numUnreadNews", 0}, {"numUnreadBattles", 0}});
    }
    void PushPlayer(int version)
    {
        socket->inner.DeliverEvent("serverEvents",
            engine::Dump(engine::Json::array({{{"$type", "modelsEvent"}, {"user", Player(version)}}})));
        // Longer than a flight would take.
        Frames(80);
    }
    std::size_t Lines(const std::string& text) const
    {
        std::size_t count = 0;
        for (const auto& [level, line] : log.lines)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    static bool UiShown() { return scene::ui::UiController::headUpDisplay()->GetGameObject().ActiveInHierarchy(); }
    static TownCameraController& Camera()
    {
        return *dynamic_cast<vorlApp::town::TownController&>(scene::Controllers::town()).cameraController.Get();
    }
    static float DistanceTo(const scene::CameraStatePtr& state)
    {
        return (Camera().camera->GetTransform().LocalPosition() - state->position).Magnitude();
    }
    std::size_t AnimatorWarnings() const { return Lines("Animator.Play"); }
};

TEST_F(OpeningFlightTest, ItPlaysAsTheGameIsShownAndALaterChangeOfThePlayerLeavesAnOpenWindowAlone)
{
    Start(Player(1));
    EXPECT_EQ(Lines("town: hide the UI"), 1u) << "the flight starts with the UI";
    EXPECT_FALSE(UiShown());

    // A change of the player during the flight does not start it over: it is over in its time.
    Frames(30);
    socket->inner.DeliverEvent("serverEvents",
        engine::Dump(engine::Json::array({{{"$type", "modelsEvent"}, {"user", Player(2)}}})));
    Frames(40);
    EXPECT_TRUE(log.Contains(std::string(TownCameraController::FLIGHT_OVER)));
    EXPECT_TRUE(UiShown());
    EXPECT_FALSE(Camera().cameraAnimator->Enabled());
    EXPECT_EQ(Camera().CurrentState(), TownCameraController::STATE_DEFAULT);
    EXPECT_NEAR(DistanceTo(TownCameraController::STATE_DEFAULT), 0, 1e-3f) << "the camera rests where the player plays";
    EXPECT_NEAR(Camera().camera->FieldOfView(), TownCameraController::STATE_DEFAULT->fieldOfView, 1e-3f);

    scene::ui::Window::Show("money");
    Frames(8);
    ASSERT_TRUE(scene::ui::Window::IsVisible());
    PushPlayer(3);
    EXPECT_EQ(Lines("town: hide the UI"), 1u) << "no second flight";
    EXPECT_TRUE(UiShown());
    EXPECT_TRUE(scene::ui::Window::IsVisible());
    EXPECT_EQ(AnimatorWarnings(), 0u);
}

TEST_F(OpeningFlightTest, AFirstRunsFlightEndsInTheNameWindowInTheIntrosPose)
{
    Start(Player(1, ""));
    EXPECT_EQ(Lines("town: hide the UI"), 1u);
    FinishOpeningFlight();
    EXPECT_TRUE(log.Contains("fullscreen: shows \"nameOrLogin\""));
    EXPECT_NEAR(DistanceTo(TownCameraController::STATE_INTRO_END), 0, 1e-3f) << "where the first-run intro goes on";
}

TEST_F(OpeningFlightTest, LeavingTheTownDuringTheFlightEndsItThereAndNoLaterChangeFliesAgain)
{
    Start(Player(1));
    Frames(20);
    ASSERT_FALSE(UiShown()) << "under way";
    scene::GameController& root = scene::GameController::Require();
    ASSERT_TRUE(root.ToggleMap());
    Frames(2);
    EXPECT_TRUE(log.Contains(std::string(TownCameraController::FLIGHT_OVER)));
    EXPECT_TRUE(UiShown()) << "the map is not left without its UI";
    EXPECT_FALSE(Camera().cameraAnimator->Enabled());

    PushPlayer(2);
    ASSERT_TRUE(root.ToggleMap());
    Frames(2);
    PushPlayer(3);
    EXPECT_EQ(Lines("town: hide the UI"), 1u);
    EXPECT_TRUE(UiShown());
    EXPECT_EQ(AnimatorWarnings(), 0u);
}

// A user model without a player's id plays no flight at the start; the player who comes while the
// town is hidden behind the map finds an animator that cannot play, which is not asked.
TEST_F(OpeningFlightTest, APlayerWhoComesWhileTheTownIsHiddenAsksTheAnimatorNothing)
{
    Start(Model(1, {{"name", "Testplayer"}}));
    EXPECT_EQ(Lines("town: hide the UI"), 0u);
    ASSERT_TRUE(scene::GameController::Require().ToggleMap());
    Frames(2);
    PushPlayer(2);
    EXPECT_EQ(AnimatorWarnings(), 0u);
    EXPECT_EQ(Lines("town: hide the UI"), 0u);
    EXPECT_TRUE(UiShown());
}

} // namespace
} // namespace roadtest
