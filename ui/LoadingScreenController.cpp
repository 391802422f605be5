#include "ui/LoadingScreenController.h"

#include "core/App.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Runtime.h"

namespace scene::ui {

void LoadingScreenController::StartGame(LoadingCompletedDelegate loadingCompletedDelegate)
{
    if (_load) {
        if (loadingCompletedDelegate)
            _load->completed.push_back(std::move(loadingCompletedDelegate));
        return;
    }
    vorlApp::App* app = vorlApp::App::instance();
    if (!app) {
        engine::Log::Error("the game cannot load without the application object");
        return;
    }
    _load = std::make_shared<Load>();
    if (loadingCompletedDelegate)
        _load->completed.push_back(std::move(loadingCompletedDelegate));
    app->StartRoutine(LoadGame(_load));
}

engine::Routine LoadingScreenController::LoadGame(std::shared_ptr<Load> load)
{
    auto operation = engine::Runtime::Current().Scenes().LoadSceneAsync(vorlApp::App::GAME_SCENE);
    engine::Preferences::Instance().SetInt(START_LOADING_KEY, 1);
    engine::Preferences::Instance().Save();
    while (!operation->IsDone())
        co_await engine::NextFrame{};
    engine::Preferences::Instance().DeleteKey(START_LOADING_KEY);
    engine::Preferences::Instance().Save();
    for (auto& delegate : load->completed)
        delegate();
}

} // namespace scene::ui
