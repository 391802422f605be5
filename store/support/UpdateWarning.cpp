/*
 * Plays the defeat sound when the UI controller announces that it is initialized, as long as the
 * window is enabled, and handles the button by opening the store and then quitting.
 */
#include "store/support/UpdateWarning.h"

#include "core/App.h"
#include "engine/platform/DeviceServices.h"
#include "ui/UiController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void UpdateWarning::OnEnable()
{
    _uiReady = scene::ui::UiController::InitializedEvent.Add([] { scene::sound::Sound::DEFEAT.Play(); });
}

void UpdateWarning::OnDisable()
{
    _uiReady = {};
}

void UpdateWarning::OnUpdateClick()
{
    // Without an App no store page opens, but the application still quits.
    if (App* app = App::instance())
        app->OpenStore();
    engine::DeviceServices::Instance().Quit();
}

} // namespace vorlApp::store
