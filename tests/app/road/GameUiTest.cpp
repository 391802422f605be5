#include "RoadTest.h"

#include <map>
#include <string>

#include "engine/platform/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/LoadingScreenController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/windows/PageBuilders.h"

namespace roadtest {
namespace {

using scene::ui::UiController;

class GameUiTest : public RoadTest {};

TEST_F(GameUiTest, TheUiRootHoldsItsLayersAndEveryPageOfTheWindowAndTheOverlay)
{
    StartApp();
    // A running job, so that the jobs list has something to show.
    const engine::Json job = {{"nextID", 1}, {"clazz", "building"}, {"type", "main"}, {"num", 2},
                              {"dtStart", "2026-01-01T00:00:00Z"}, {"dtEnd", "2030-01-01T00:00:00Z"}};
    ConnectAndInit(Body({{"status", "ok"}, {"hasActivePin", false}, {"token", "tok-1"}},
                        {{"user", Model(1, {{"name", "Testplayer"}, {"numUnreadNews", 0}, {"numUnreadBattles", 0}})},
                         {"town", Model(1, {{"next", {{"1", job}}}})}}));
    ASSERT_TRUE(UiController::IsInitialized());
    UiController* root = UiController::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetGameObject().GetComponent<engine::CanvasScaler>()->ReferenceResolution(), (engine::Vector2{1280, 720}));
    ASSERT_NE(UiController::headUpDisplay(), nullptr);
    ASSERT_NE(UiController::content(), nullptr);
    ASSERT_NE(UiController::overlay(), nullptr);
    EXPECT_NE(UiController::overlay()->dialog.Get(), nullptr);
    EXPECT_FALSE(UiController::overlay()->fullscreenWindow->IsVisible());
    // Bottom to top: the HUD, the window, the overlay.
    EXPECT_EQ(UiController::headUpDisplay()->GetGameObject().Parent(), &root->GetGameObject());
    EXPECT_EQ(root->GetGameObject().GetChild(2).Name(), "Overlay");

    // Every page builds hidden, carries its tag and opens by it.
    for (const std::string& tag : scene::ui::PageRegistry().Tags()) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(scene::ui::Window::IsVisible());
        scene::ui::Window::Show(tag);
        ASSERT_NE(scene::ui::Window::GetInstance()->Current(), nullptr);
        EXPECT_EQ(scene::ui::Window::GetInstance()->Current()->GetGameObject().Tag(), tag);
        EXPECT_FALSE(scene::ui::Window::GetInstance()->Current()->GetTitle().empty());
        scene::ui::Window::Hide(false);
    }

    // And every registered fullscreen window opens by its tag, but for a window that shows one
    // thing it is given (a war's result): opened bare it closes the layer again and says why; and
    // the first run's name window, which closes itself for a player who has a name.
    const std::map<std::string, std::string> needsData{{"groupWarResult", "groupWar not set"},
        {"nameOrLogin", "fullscreen: hides \"nameOrLogin\""}};
    ASSERT_FALSE(scene::ui::FullscreenRegistry().Empty());
    for (const std::string& tag : scene::ui::FullscreenRegistry().Tags()) {
        SCOPED_TRACE(tag);
        UiController::overlay()->ShowFullscreen(tag);
        if (auto data = needsData.find(tag); data != needsData.end()) {
            EXPECT_FALSE(UiController::overlay()->fullscreenWindow->IsVisible());
            EXPECT_TRUE(log.Contains(data->second));
            continue;
        }
        EXPECT_TRUE(UiController::overlay()->fullscreenWindow->IsVisible());
        EXPECT_EQ(UiController::overlay()->fullscreenWindow->activeTag(), tag);
        UiController::overlay()->HideFullscreen();
    }

    UiController::HideAll();
    EXPECT_FALSE(UiController::overlay()->GetGameObject().ActiveSelf());
    UiController::ShowAll(true);
    EXPECT_TRUE(UiController::headUpDisplay()->GetGameObject().ActiveSelf());
}

TEST_F(GameUiTest, ABlockedAnswerOnTheLoadingScreenShowsItsScreenOnceTheGameIsActive)
{
    StartApp();
    socket->inner.SimulateConnect("sock1");
    AnswerInitApp(Body({{"status", "ok"}, {"isBlocked", true}}));
    // A second start while the game loads is ignored; the screen still follows the load.
    vorlApp::App::instance()->loadingScreenController->StartGame([] { FAIL() << "a second start runs nothing"; });
    EXPECT_TRUE(log.Contains("a second start is ignored"));
    Frames(6);
    ASSERT_EQ(vorlApp::App::ActiveSceneName(), vorlApp::App::GAME_SCENE);
    EXPECT_TRUE(log.Contains("fullscreen: shows \"userBlocked\""));
    EXPECT_FALSE(log.Contains("no overlay to say so"));
}

TEST_F(GameUiTest, ALoadThatNeverEndedMakesTheNextStartRunAtTheLowestQuality)
{
    engine::Preferences::Instance().SetInt(scene::ui::LoadingScreenController::START_LOADING_KEY, 1);
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::HIGHEST);
    StartApp();
    ConnectAndInit();
    EXPECT_EQ(engine::QualitySettings::QualityLevel(), 0);
    EXPECT_FALSE(engine::Preferences::Instance().HasKey(scene::ui::LoadingScreenController::START_LOADING_KEY));
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::HIGHEST);
}

} // namespace
} // namespace roadtest
