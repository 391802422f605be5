/*
 * Lets a new player pick a name and watches the user model until one is set. A change of the input
 * goes through a local length check, then a remembered prefix, then a server request, and the
 * outcome sets whether the submit button can be used. OnSubmitClick goes by that state, whether it
 * is reached by a click or by the end of editing, and may put the terms before Submit. Server
 * answers come later, so their callbacks hold the window weakly.
 */
#include "store/account/NameOrLogin.h"

#include <memory>

#include "core/App.h"
#include "core/actions/AccountRequests.h"
#include "core/actions/CheckNameExists.h"
#include "engine/codec/Utf8.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "store/FormParts.h"
#include "ui/Controllers.h"
#include "ui/OverlayController.h"
#include "ui/sound/Sound.h"
#include "ui/views/ITownView.h"

namespace vorlApp::store {
namespace {

// Both bounds are included. The count is in UTF-16 units, so an ä counts once although it takes
// two bytes in UTF-8, and a character beyond U+FFFF counts twice.
bool LengthFits(const std::string& name)
{
    const std::size_t length = engine::Utf16Length(name);
    return length >= models::User::USERNAME_MIN_LENGTH && length <= models::User::USERNAME_MAX_LENGTH;
}

void OpenSite(const char* type)
{
    if (App* app = App::instance())
        app->OpenExternalSite(type);
}

// Exceptions are logged and stopped here, so a town that cannot play does not break the handling
// of the user change that called this.
void PlayTownIntro()
{
    try {
        scene::Controllers::town().PlayIntro();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("name: the town's opening flight cannot play: ") + e.what());
    }
}

} // namespace

void NameOrLogin::OnEnable()
{
    // The listener captures this, so the subscription must not outlast the enabled window;
    // OnDisable empties the handle.
    _userChanged = models::User::Changed.Add([this] { OnUserChanged(); });
}

void NameOrLogin::OnDisable()
{
    _userChanged = {};
}

void NameOrLogin::OnUserChanged()
{
    auto user = models::Models::user();
    if (!user)
        return;
    if (!user->name().empty()) {
        if (auto* overlay = scene::ui::OverlayController::Current())
            overlay->HideFullscreen();
        PlayTownIntro();
        return;
    }
    // What the player is typing stays: only an input that holds nothing of theirs takes the
    // placeholder name.
    engine::InputField* field = input.Get();
    if (!field || (!field->GetText().empty() && field->GetText() != _placeholder))
        return;
    // The text is remembered exactly as it is set, which lets the next user change replace it: if
    // the player leaves it untouched and the ID goes from 42 to 43, the ending follows.
    _placeholder = models::Localization::Get("enterNamePlaceholder") + " " + std::to_string(user->userID());
    field->SetText(_placeholder);
}

void NameOrLogin::SetSubmitInteractable(bool interactable)
{
    if (auto* submit = usernameSubmit.Get())
        submit->SetInteractable(interactable);
}

void NameOrLogin::OnInputChanged(const std::string& text)
{
    if (auto* error = usernameTakenError.Get())
        error->SetActive(false);
    if (auto* hint = hintContainer.Get())
        hint->SetActive(false);
    const std::string name = FormParts::Trim(text);
    if (!LengthFits(name)) {
        SetSubmitInteractable(false);
        return;
    }
    // If "Zorb" came back as a unique prefix, "Zorba" is free too and needs no request, while
    // "Zor" is asked about again.
    if (!_uniquePrefix.empty() && name.starts_with(_uniquePrefix)) {
        SetSubmitInteractable(true);
        return;
    }
    auto request = std::make_shared<core::actions::CheckNameExists>(name);
    if (auto* submit = usernameSubmit.Get())
        request->SetButton(*submit);
    engine::WeakRef<NameOrLogin> self(this);
    request->Run(
        [self, name](const core::actions::CheckNameExistsResult& result) {
            NameOrLogin* window = self.Get();
            if (!window)
                return;
            if (result.nameExists) {
                if (auto* error = window->usernameTakenError.Get())
                    error->SetActive(true);
                if (auto* hint = window->hintContainer.Get())
                    hint->SetActive(true);
            }
            // The name stored is the one that was sent, not what the input holds by now. An answer
            // without the flag drops the older prefix.
            window->_uniquePrefix = result.uniquePrefix ? name : std::string();
            window->SetSubmitInteractable(!result.nameExists);
        },
        [self](const core::actions::CheckNameExistsResult&) {
            // With no prefix left, the next name of fitting length goes to the server.
            if (NameOrLogin* window = self.Get())
                window->_uniquePrefix.clear();
        });
}

void NameOrLogin::OnSubmitClick()
{
    // OnEndEdit comes here without a click, so the button's state has to be checked by hand.
    engine::Button* submit = usernameSubmit.Get();
    if (!submit || !submit->IsInteractable())
        return;
    scene::sound::Sound::BUTTON.Play();
    auto user = models::Models::user();
    // The name waits in the input until OnAcceptTermsClick submits it.
    if (user && user->mustAcceptTerms) {
        if (auto* terms = acceptTerms.Get())
            terms->SetActive(true);
        return;
    }
    Submit();
}

void NameOrLogin::OnEndEdit()
{
    if (engine::InputField* field = input.Get(); field && field->WasCanceled())
        return;
    OnSubmitClick();
}

void NameOrLogin::OnAcceptTermsClick()
{
    scene::sound::Sound::BUTTON.Play();
    Submit();
}

void NameOrLogin::OnTermsClick()
{
    // German has its own page; other languages get the English one.
    OpenSite(App::Culture().TwoLetterLanguage() == "de" ? "terms_de" : "terms_en");
}

void NameOrLogin::OnPrivacyClick()
{
    OpenSite(App::Culture().TwoLetterLanguage() == "de" ? "privacy_de" : "privacy_en");
}

void NameOrLogin::OnLoginClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (auto* overlay = scene::ui::OverlayController::Current())
        overlay->ShowFullscreen("loginWithCredentials");
}

void NameOrLogin::Submit()
{
    engine::InputField* field = input.Get();
    if (!field)
        return;
    // Trimmed as in OnInputChanged, so surrounding spaces do not make it differ from the name that
    // was checked.
    auto request = std::make_shared<core::actions::ModifyUser>("name", FormParts::Trim(field->GetText()));
    if (auto* submit = usernameSubmit.Get())
        request->SetButton(*submit);
    engine::WeakRef<NameOrLogin> self(this);
    request->Run(
        [self](const core::actions::DefaultResult&) {
            NameOrLogin* window = self.Get();
            if (!window)
                return;
            engine::Log::Info("name: accepted, the intro starts");
            // Calling an empty std::function would throw. The intro starts before the window is
            // hidden.
            if (window->introTemplate)
                window->introTemplate();
            if (auto* overlay = scene::ui::OverlayController::Current())
                overlay->HideFullscreen();
        },
        [self](const core::actions::DefaultResult&) {
            // After a refusal the remembered prefix no longer counts, and the next fitting name is
            // checked by the server.
            if (NameOrLogin* window = self.Get())
                window->_uniquePrefix.clear();
        });
}

} // namespace vorlApp::store
