/*
 * Offers two ways into an existing account: mailing a PIN and moving on to the PIN window, or
 * signing in with a Facebook token. Both are asynchronous, and their callbacks capture nothing of
 * this component, so they look up the current overlay when the answer arrives.
 */
#include "store/account/LoginWithCredentials.h"

#include <memory>

#include "core/FacebookHelper.h"
#include "core/actions/AccountRequests.h"
#include "engine/codec/Utf8.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "ui/OverlayController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {
namespace {

void ShowFullscreen(const char* tag)
{
    if (auto* overlay = scene::ui::OverlayController::Current())
        overlay->ShowFullscreen(tag);
}

} // namespace

bool LoginWithCredentials::LongEnough() const
{
    const engine::InputField* input = usernameOrEmailInput.Get();
    // With MIN_LENGTH at 5, "anna" is refused and "annab" passes; a missing input counts as too
    // short.
    return input && engine::Utf16Length(input->GetText()) >= MIN_LENGTH;
}

void LoginWithCredentials::OnInputChanged(const std::string&)
{
    if (auto* background = inputBackground.Get())
        background->SetColor(LongEnough() ? templateColor : TOO_SHORT_TINT);
}

void LoginWithCredentials::OnSendPinClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!LongEnough())
        return;
    // LongEnough() has already established that the input exists. The PIN window opens only from
    // the result callback.
    std::make_shared<core::actions::SendDevicePin>(usernameOrEmailInput->GetText())->Run([](const core::actions::DefaultResult&) {
        engine::Log::Info("login: the server mailed a PIN");
        ShowFullscreen("enterPin");
    });
}

void LoginWithCredentials::OnHavePinClick()
{
    scene::sound::Sound::BUTTON.Play();
    ShowFullscreen("enterPin");
}

void LoginWithCredentials::OnFacebookClick()
{
    scene::sound::Sound::BUTTON.Play();
    // The token comes first and the server request starts only once it is there; without a token
    // the window stays open and a warning is logged.
    core::FacebookHelper::GetAccessToken().Done(
        [](const std::string& token) {
            std::make_shared<core::actions::AddDeviceWithFacebook>(token)->Run([](const core::actions::DefaultResult&) {
                engine::Log::Info("login: this device plays the account of the Facebook login now");
                if (auto* overlay = scene::ui::OverlayController::Current())
                    overlay->HideFullscreen();
            });
        },
        [](const std::exception_ptr&) { engine::Log::Warning("login: no Facebook login"); });
}

void LoginWithCredentials::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    ShowFullscreen("nameOrLogin");
}

} // namespace vorlApp::store
