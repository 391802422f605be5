/*
 * Runs the e-mail form: it keeps the field and the button caption in step with the user model,
 * marks a malformed address while typing, and sends a valid one to the server. The input handler
 * and the click handler both judge the text with FormParts::CheckEmail, and _requestRunning holds
 * back a second request until the first has ended.
 */
#include "store/account/AddCredentials.h"

#include <memory>

#include "core/actions/AccountRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "store/FormParts.h"
#include "ui/Dialog.h"
#include "ui/OverlayController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void AddCredentials::Start()
{
    OnInputChanged();
}

void AddCredentials::OnEnable()
{
    _userChanged = models::User::Changed.Add([this] { OnUserChanged(); });
}

void AddCredentials::OnDisable()
{
    _userChanged = {};
}

void AddCredentials::OnUserChanged()
{
    auto user = models::Models::user();
    if (!user)
        return;
    // Without a stored address the field keeps whatever was typed, and only the caption changes,
    // to "create".
    if (user->hasEmail) {
        if (auto* input = emailInput.Get())
            input->SetText(user->email);
    }
    if (auto* caption = buttonText.Get())
        caption->SetText(models::Localization::Get(user->hasEmail ? "edit" : "create"));
}

void AddCredentials::OnInputChanged()
{
    const engine::InputField* input = emailInput.Get();
    const FormParts::EmailState state = FormParts::CheckEmail(input ? input->GetText() : std::string());
    // A state that is neither Invalid nor Valid shows no error frame yet still keeps the button
    // off.
    if (auto* frame = emailErrorFrame.Get())
        frame->SetActive(state == FormParts::EmailState::Invalid);
    if (auto* button = sendButton.Get())
        button->SetInteractable(state == FormParts::EmailState::Valid && !_requestRunning);
}

void AddCredentials::OnSendClick()
{
    scene::sound::Sound::BUTTON.Play();
    engine::InputField* input = emailInput.Get();
    if (!input || FormParts::CheckEmail(input->GetText()) != FormParts::EmailState::Valid || _requestRunning)
        return;
    _requestRunning = true;
    auto request = std::make_shared<core::actions::AddCredentials>(input->GetText());
    if (auto* button = sendButton.Get())
        request->SetButton(*button);
    // The window may be gone when the request ends, so the callback goes through a weak reference
    // and then does nothing.
    engine::WeakRef<AddCredentials> self(this);
    request->SetOnEnd([self] {
        if (AddCredentials* window = self.Get()) {
            window->_requestRunning = false;
            // Runs after the flag is cleared, since the button's state is worked out from it.
            window->OnInputChanged();
        }
    });
    request->Run([](const core::actions::DefaultResult&) {
        scene::ui::Dialog::Show(models::Localization::Get("addCredentialsSuccessfulTitle"),
            models::Localization::Get("addCredentialsSuccessfulText"), "ok");
        if (auto* overlay = scene::ui::OverlayController::Current())
            overlay->HideFullscreen();
    });
}

void AddCredentials::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    FullscreenWindow::Hide();
}

} // namespace vorlApp::store
