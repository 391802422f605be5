#include "app/Scenes.h"

#include "app/Backdrops.h"
#include "app/SceneRoot.h"
#include "core/UserInterface.h"
#include "core/serverEvent/ShowAdEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "models/PictureRegistry.h"
#include "models/profiles/IProfileWindows.h"
#include "store/AdsHelper.h"
#include "town/TownPages.h"
#include "ui/ErrorController.h"
#include "ui/GameController.h"
#include "ui/GameUi.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/LoadingScreenBuilder.h"
#include "ui/LoadingScreenController.h"
#include "ui/ResourceHolderBuilder.h"
#include "ui/ProfileWindows.h"
#include "ui/ResourcePictures.h"
#include "ui/UiRootBuilder.h"
#include "ui/sound/SoundControllerBuilder.h"

namespace vorlApp {
namespace {

void BuildLoadingScreen(const App::Settings& settings)
{
    // The application object survives every later load; it is moved to the kept scene before its
    // component wakes, so that its start-up runs where it will live.
    auto& appObject = engine::GameObject::Create("App");
    engine::Object::DontDestroyOnLoad(appObject);
    auto& app = appObject.AddComponent<App>(settings);

    scene::ui::LoadingScreen screen = scene::ui::BuildLoadingScreen();
    app.loadingScreenController = &screen.controller;
    app.errorController = &screen.errors;
    AddLoadingBackdrop();
}

void BuildGame(const App::Settings& settings)
{
    // The sound controller first: the views' cameras move its listener as they take their poses.
    scene::sound::BuildSoundController();
    scene::GameController& sceneRoot = BuildSceneRoot(settings);
    scene::ui::UiRoot ui = scene::ui::BuildUiRoot();
    sceneRoot.pvpButton = ui.hud.pvpButton;
    sceneRoot.groupWarCountdown = ui.hud.groupWarCountdown;
    sceneRoot.groupWarStandings = ui.hud.groupWarStandings;
    sceneRoot.infoOverlay = ui.hud.infoOverlay;
    scene::ui::BuildResourceHolder();
    AddGameBackdrop();
}

} // namespace

void RegisterScenes(engine::SceneManager& scenes, App::Settings settings)
{
    // What the core reaches of the layers above it, before anything of the client runs.
    core::UserInterface::SetInstance(std::make_shared<scene::ui::GameUi>());
    core::serverEvent::ShowAdEvent::SetAdPlayer(&store::AdsHelper::PlayRequestedAd);
    models::PictureRegistry::SetInstance(std::make_shared<scene::ui::ResourcePictures>());
    models::profiles::IProfileWindows::SetInstance(std::make_shared<scene::ui::ProfileWindows>());
    town::TownPages::Register();

    scenes.Register(App::LOADING_SCENE, [settings](engine::Scene&) { BuildLoadingScreen(settings); });
    scenes.Register(App::GAME_SCENE, [settings = std::move(settings)](engine::Scene&) { BuildGame(settings); });
}

} // namespace vorlApp
