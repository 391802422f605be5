#include "app/Scenes.h"

#include "app/Backdrops.h"
#include "app/InputCheck.h"
#include "core/UserInterface.h"
#include "core/serverEvent/ShowAdEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "store/AdsHelper.h"
#include "ui/ErrorController.h"
#include "ui/FeedbackController.h"
#include "ui/GameController.h"
#include "ui/GameUi.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/LoadingScreenController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"

namespace vorlApp {
namespace {

void BuildLoadingScreen(const App::Settings& settings, SceneOptions options)
{
    // The application object survives every later load; it is moved to the kept scene before its
    // component wakes, so that its start-up runs where it will live.
    auto& appObject = engine::GameObject::Create("App");
    engine::Object::DontDestroyOnLoad(appObject);
    auto& app = appObject.AddComponent<App>(settings);

    auto& screen = engine::GameObject::Create("LoadingScreen");
    auto& loading = screen.AddComponent<scene::ui::LoadingScreenController>();

    auto& overlay = engine::GameObject::Create("ErrorOverlay", &screen);
    auto& errors = overlay.AddComponent<scene::ui::ErrorController>();
    auto& network = engine::GameObject::Create("NetworkNotReachable", &overlay);
    auto& internal = engine::GameObject::Create("InternalJson", &overlay);
    network.SetActive(false);
    internal.SetActive(false);
    errors.networkNotReachable = &network;
    errors.internalJson = &internal;
    overlay.SetActive(false);

    app.loadingScreenController = &loading;
    app.errorController = &errors;
    AddLoadingBackdrop();
    if (options.inputCheck)
        InputCheck::Add();
}

void BuildGame()
{
    engine::GameObject::Create("GameController").AddComponent<scene::GameController>();
    auto& ui = engine::GameObject::Create("UI");
    ui.AddComponent<scene::ui::UiController>();
    engine::GameObject::Create("HUD", &ui).AddComponent<scene::ui::HeadUpDisplayController>();
    auto& overlayObject = engine::GameObject::Create("Overlay", &ui);
    auto& overlay = overlayObject.AddComponent<scene::ui::OverlayController>();
    overlay.feedback = &engine::GameObject::Create("Feedback", &overlayObject).AddComponent<scene::ui::FeedbackController>();
    AddGameBackdrop();
}

} // namespace

void RegisterScenes(engine::SceneManager& scenes, App::Settings settings, SceneOptions options)
{
    // What the core reaches of the layers above it, before anything of the client runs.
    core::UserInterface::SetInstance(std::make_shared<scene::ui::GameUi>());
    core::serverEvent::ShowAdEvent::SetAdPlayer(&store::AdsHelper::PlayRequestedAd);

    scenes.Register(App::LOADING_SCENE,
                    [settings = std::move(settings), options](engine::Scene&) { BuildLoadingScreen(settings, options); });
    scenes.Register(App::GAME_SCENE, [](engine::Scene&) { BuildGame(); });
}

} // namespace vorlApp
