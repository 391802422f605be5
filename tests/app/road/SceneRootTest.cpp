/*
 * Checks what stands in the game scene once it runs: the views with their cameras and faders, the
 * state stack and the HUD flags that follow it. One test arrives through the loading scene with a
 * connected socket, one loads the game scene directly, and one provokes a clash in the page
 * registry so that no scene gets registered. The first two compare the same stack, so both ways in
 * must end in the same place.
 */
#include "RoadTest.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "engine/registry/Registry.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/GameController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/UiController.h"
#include "ui/windows/PageBuilders.h"
#include "ui/transitions/ScreenFader.h"
#include "ui/views/ACameraController.h"
#include "ui/views/AView.h"

namespace roadtest {
namespace {

using scene::GameController;

class SceneRootTest : public RoadTest {
protected:
    // The history runs from the bottom of the stack to the top, so back() is the state now in
    // control: after the start that is the town, with the map beneath it.
    std::vector<std::string> Stack() const
    {
        std::vector<std::string> names;
        for (const auto& state : GameController::Require().StateHistory())
            names.push_back(state->ToString());
        return names;
    }
};

TEST_F(SceneRootTest, TheGameSceneShowsTheTownOverTheMapAndEveryViewHasItsCameraAndFader)
{
    StartApp();
    ConnectAndInit();
    GameController& root = GameController::Require();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MapController.DefaultState", "TownController.DefaultState"}));

    const struct {
        const char* view;
        bool shown;
    } views[] = {{"Town", true},        {"Map", false},          {"NpcTown", false},     {"ChallengeTown", false},
                 {"GroupWarTown", false}, {"TransportTown", false}, {"OutpostTown", false}, {"HalloweenTown", false}};
    // The count catches a view added to the root without a row here. The rows are looked up by
    // name, so their order is free, but the checks after the loop need the town at index 0 of
    // root.views and the map at index 1.
    ASSERT_EQ(root.views.size(), std::size(views));
    for (const auto& expected : views) {
        engine::Transform* object = root.GetTransform().Find(expected.view);
        ASSERT_NE(object, nullptr) << expected.view;
        auto* view = object->GetGameObject().GetComponent<scene::AView>();
        ASSERT_NE(view, nullptr) << expected.view;
        // All eight views are initialized at the start, including the seven that are not shown.
        EXPECT_TRUE(view->IsInitialized()) << expected.view;
        EXPECT_EQ(view->IsActive(), expected.shown) << expected.view;
        scene::ACameraController& camera = view->GetCamera();
        EXPECT_EQ(camera.GetGameObject().Name(), std::string(expected.view) + "Camera");
        ASSERT_NE(camera.camera.Get(), nullptr) << expected.view;
        ASSERT_NE(camera.screenFader.Get(), nullptr) << expected.view;
        EXPECT_FALSE(camera.screenFader->GetGameObject().ActiveSelf()) << expected.view;
        EXPECT_NE(camera.CurrentState(), nullptr) << expected.view;
    }
    // Only the town's camera is on: the one the player sees, and the main camera.
    EXPECT_EQ(engine::Camera::Main(), root.views[0]->GetCamera().camera.Get());
    scene::ui::HeadUpDisplayController* hud = scene::ui::UiController::headUpDisplay();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->views(), scene::ui::HUDView::MAIN);
    // No frame runs between a toggle and its checks: the main camera and the HUD flags have to
    // change within the call.
    EXPECT_TRUE(root.ToggleMap());
    EXPECT_EQ(engine::Camera::Main(), root.views[1]->GetCamera().camera.Get());
    EXPECT_EQ(hud->views(), scene::ui::HUDView::MAIN | scene::ui::HUDView::MAP) << "the map's default state";
    EXPECT_TRUE(root.ToggleMap());
    EXPECT_EQ(hud->views(), scene::ui::HUDView::MAIN) << "the town's default state";

    // The HUD's defense button pans to the town's defense, which shows the defense HUD.
    hud->ShowDefense();
    // Thirty frames of 0.1 give the pan three seconds of runtime to arrive; the defense state is
    // expected on top after that.
    Frames(30);
    EXPECT_EQ(Stack().back(), "TownController.BattleDefenseState");
    EXPECT_EQ(hud->views(), scene::ui::HUDView::DEFENSE);
}

TEST_F(SceneRootTest, AGameSceneStartedWithoutTheLoadingScreenBringsTheApplication)
{
    vorlApp::App::Settings settings;
    settings.BASE_URL = "http://127.0.0.1:1/";
    settings.socketFactory = [this](const std::string&) {
        auto fake = std::make_unique<FakeSocket>();
        socket = fake.get();
        return fake;
    };
    vorlApp::RegisterScenes(runtime.Scenes(), std::move(settings));
    runtime.Scenes().LoadScene(vorlApp::App::GAME_SCENE);
    // No connect is simulated and no initApp answered, so the two default states must come up
    // without any server data.
    Frames(2);
    ASSERT_NE(vorlApp::App::instance(), nullptr);
    // The application object sits on the same game object as the game controller here, since no
    // loading scene has brought one along.
    EXPECT_EQ(&vorlApp::App::instance()->GetGameObject(), &GameController::Require().GetGameObject());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MapController.DefaultState", "TownController.DefaultState"}));
}

} // namespace
} // namespace roadtest

namespace roadtest {
namespace {

TEST_F(SceneRootTest, TwoFoldersOfferingOneTagRefuseTheStartNamingBoth)
{
    // This offer is made before RegisterScenes, so the start meets a tag that is already taken.
    // The builder throws another exception type, which the catch below would not take for the
    // expected refusal.
    scene::ui::PageRegistry().Add("a test", "nextList", [](engine::GameObject&) -> scene::ui::Page& {
        throw std::logic_error("never built");
    });
    try {
        vorlApp::RegisterScenes(runtime.Scenes(), vorlApp::App::Settings{});
        FAIL() << "the start went on";
    } catch (const engine::RegistrationError& e) {
        EXPECT_STREQ(e.what(), "registry \"pages\": \"nextList\" is offered by a test and by town");
    }
    // The refusal has to come before the game scene is registered; otherwise a half-prepared start
    // could still load it.
    EXPECT_FALSE(runtime.Scenes().IsRegistered(vorlApp::App::GAME_SCENE)) << "no scene to start";
}

} // namespace
} // namespace roadtest
