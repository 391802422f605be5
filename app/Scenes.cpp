#include "app/Scenes.h"

#include "app/Backdrops.h"
#include "app/Registration.h"
#include "app/SceneRoot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/ErrorController.h"
#include "ui/GameController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/LoadingScreenBuilder.h"
#include "ui/LoadingScreenController.h"
#include "ui/ResourceHolderBuilder.h"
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
    // What the lower layers reach of the layers above them, before anything of the client runs.
    RegisterFolders();

    scenes.Register(App::LOADING_SCENE, [settings](engine::Scene&) { BuildLoadingScreen(settings); });
    scenes.Register(App::GAME_SCENE, [settings = std::move(settings)](engine::Scene&) { BuildGame(settings); });
}

} // namespace vorlApp
