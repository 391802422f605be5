/*
 * Takes the PIN and signs this device in with it. Submitting is possible only while the PIN is
 * complete and no request is running; on success a dialog appears, the fullscreen window closes
 * and the town plays its intro.
 */
#include "store/account/EnterPin.h"

#include <memory>

#include "core/actions/AccountRequests.h"
#include "engine/codec/Utf8.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "models/Localization.h"
#include "ui/Controllers.h"
#include "ui/Dialog.h"
#include "ui/OverlayController.h"
#include "ui/sound/Sound.h"
#include "ui/views/ITownView.h"

namespace vorlApp::store {

void EnterPin::Start()
{
    OnInputChanged();
}

bool EnterPin::Complete() const
{
    const engine::InputField* input = pinInput.Get();
    // Counts UTF-16 units and wants exactly four: "123" and "12345" both leave the button off.
    return input && engine::Utf16Length(input->GetText()) == PIN_LENGTH;
}

void EnterPin::OnInputChanged()
{
    if (auto* button = submit.Get())
        button->SetInteractable(Complete() && !_requestRunning);
}

void EnterPin::OnSubmitClick()
{
    scene::sound::Sound::BUTTON.Play();
    // Complete() is true only with a live input, which is why pinInput can be dereferenced below
    // without another check.
    if (!Complete() || _requestRunning)
        return;
    _requestRunning = true;
    auto request = std::make_shared<core::actions::AddDeviceWithPin>(pinInput->GetText());
    if (auto* button = submit.Get())
        request->SetButton(*button);
    engine::WeakRef<EnterPin> self(this);
    request->SetOnEnd([self] {
        if (EnterPin* window = self.Get()) {
            window->_requestRunning = false;
            window->OnInputChanged();
        }
    });
    request->Run([](const core::actions::DefaultResult&) {
        engine::Log::Info("login: this device plays the account of the PIN now");
        scene::ui::Dialog::Show(models::Localization::Get("addDeviceWithCredentialsDialogTitle"),
            models::Localization::Get("addDeviceWithCredentialsDialogText"), "ok");
        if (auto* overlay = scene::ui::OverlayController::Current())
            overlay->HideFullscreen();
        // The login has already succeeded here, so a town that cannot play its intro costs only a
        // warning in the log.
        try {
            scene::Controllers::town().PlayIntro();
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("login: the town's opening flight cannot play: ") + e.what());
        }
    });
}

void EnterPin::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    // Closing leads back to the login step instead of dismissing the fullscreen layer.
    if (auto* overlay = scene::ui::OverlayController::Current())
        overlay->ShowFullscreen("loginWithCredentials");
}

} // namespace vorlApp::store
