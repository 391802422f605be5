/*
 * Runs the loading bar from two sources, the real progress of the scene load and a slow creep over
 * time. StartGame puts LoadGame on the application object; the routine writes its progress into a
 * shared Load, and Update reads it from there. A saved preference brackets the load, so that a
 * start can tell whether the one before it got through.
 */
#include "ui/LoadingScreenController.h"

#include <algorithm>

#include "core/App.h"
#include "core/SocketConnection.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/ErrorController.h"

namespace scene::ui {

bool LoadingScreenController::IsWeakDevice(bool supportsEtc2, int memoryMegabytes)
{
    return supportsEtc2 ? memoryMegabytes <= 512 : memoryMegabytes <= 1024;
}

void LoadingScreenController::Awake()
{
    const int memory = engine::DeviceServices::Instance().SystemMemorySize();
    if (IsWeakDevice(SUPPORTS_ETC2_RGBA8, memory)) {
        // The notice has a tighter limit than the quality: without ETC2, a device with 800 MB gets
        // the lowest quality but no warning.
        if (engine::GameObject* warning = lowMemoryWarning.Get())
            warning->SetActive(memory <= 512);
        engine::QualitySettings::SetQualityLevel(0);
    }
    if (engine::Image* bar = loadingImage.Get())
        bar->SetFillAmount(0);
    ShowFill(0);
}

void LoadingScreenController::OnEnable()
{
    _texts = vorlApp::models::Localization::Changed.Add([this] {
        if (engine::Text* text = story.Get())
            text->SetText(vorlApp::models::Localization::Get("loadingScreen.storyPreview"));
    });
}

void LoadingScreenController::OnDisable()
{
    _texts.Reset();
}

void LoadingScreenController::ShowFill(float fill)
{
    // "P0" multiplies by 100 and drops the decimals, so 0.42 is shown as 42 percent in the
    // culture's own form.
    if (engine::Text* text = txtProgress.Get())
        text->SetText(engine::Culture::Current().FormatNumber(static_cast<double>(fill), "P0"));
}

void LoadingScreenController::Update()
{
    ErrorController* errors = errorController.Get();
    if (errors) {
        if (vorlApp::core::SocketConnection::IsDown())
            errors->ShowServerNotReachable();
        else
            errors->HideServerNotReachable();
    }
    engine::Image* bar = loadingImage.Get();
    if (!bar)
        return;
    // Returning before the fill is touched freezes the bar, and it goes on from the same place
    // once the error is gone.
    if (errors && errors->IsShowingError()) {
        if (engine::Text* text = txtProgress.Get())
            text->SetText("--");
        return;
    }
    const float real = _load ? _load->progress : 0;
    // Taking the larger value keeps the bar from ever moving back when the real progress lags
    // behind the creep.
    const float m = std::max(real, bar->FillAmount());
    // Each step covers a part of what remains: at 0.5 with a frame of 0.1 s the bar gets 0.1 * 0.5
    // * 0.3 = 0.015 and stands at 0.515. The cap holds even when the real progress is 1.
    const float fill = std::min(MAX_FAKE_PROGRESS, m + static_cast<float>(engine::Runtime::Current().DeltaTime()) * (1 - m) * 0.3f);
    bar->SetFillAmount(fill);
    ShowFill(fill);
}

void LoadingScreenController::OnDestroy()
{
    // An orderly end in the middle of a load also removes the mark, so it does not lower the
    // quality at the next start.
    engine::Preferences::Instance().DeleteKey(START_LOADING_KEY);
    engine::Preferences::Instance().Save();
}

void LoadingScreenController::StartGame(LoadingCompletedDelegate loadingCompletedDelegate)
{
    if (_load) {
        engine::Log::Warning("the game scene is loading already; a second start is ignored");
        return;
    }
    vorlApp::App* app = vorlApp::App::instance();
    if (!app) {
        engine::Log::Error("the game cannot load without the application object");
        return;
    }
    // Set only after the application object was found, so a failed call can be repeated. It is not
    // cleared later: one controller starts one load.
    _load = std::make_shared<Load>();
    app->StartRoutine(LoadGame(_load, std::move(loadingCompletedDelegate)));
}

// Static, with its arguments taken by value, because the controller can be destroyed while the
// routine is suspended.
engine::Routine LoadingScreenController::LoadGame(std::shared_ptr<Load> load, LoadingCompletedDelegate completed)
{
    auto operation = engine::Runtime::Current().Scenes().LoadSceneAsync(vorlApp::App::GAME_SCENE);
    auto& preferences = engine::Preferences::Instance();
    // Read before the key is set below; the other way round, each load would find its own mark.
    if (preferences.GetInt(START_LOADING_KEY, 0) > 0) {
        engine::Log::Warning("the last load of the game did not end; it runs at the lowest quality");
        engine::QualitySettings::SetQualityLevel(0);
    }
    preferences.SetInt(START_LOADING_KEY, 1);
    // Saved before the wait, so that the mark is still there if the process dies while loading.
    preferences.Save();
    while (!operation->IsDone()) {
        load->progress = operation->Progress();
        co_await engine::NextFrame{};
    }
    preferences.DeleteKey(START_LOADING_KEY);
    preferences.Save();
    if (completed)
        completed();
}

} // namespace scene::ui
