/*
 * Handles the clicks of the invitation popup. Facebook and mail invitations take their text from
 * the same helper, which fills the player's name and the store address into a localized template.
 * Facebook needs an access token first, while the mail text travels inside a mailto link that the
 * device opens.
 */
#include "store/platform/InvitationPopup.h"

#include "core/FacebookHelper.h"
#include "engine/codec/UrlEscape.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Log.h"
#include "engine/services/IFacebookService.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {
namespace {

std::string Invitation(const char* key)
{
    // Either model may be null; its placeholder is then filled with an empty string.
    auto user = models::Models::user();
    auto rules = models::Models::con();
    return models::Localization::Get(key, {"name", user ? user->name() : std::string(), "storeUrl",
        rules ? rules->game.storeUrl() : std::string()});
}

} // namespace

void InvitationPopup::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    FullscreenWindow::Hide();
}

void InvitationPopup::OnFacebookInviteClick()
{
    scene::sound::Sound::BUTTON.Play();
    const std::string message = Invitation("friends.inviteFacebookText");
    // The message is built now and captured by value, because the token may arrive after this
    // method has returned. Without a token the player gets an error dialog and no request is sent.
    core::FacebookHelper::GetAccessToken().Done(
        [message](const std::string&) {
            engine::FacebookServices::Instance().AppRequest(message, models::Localization::Get("friends.inviteFacebookTitle"), "", {});
        },
        [](const std::exception_ptr&) {
            scene::ui::Dialog::Show(models::Localization::Get("error"), models::Localization::Get("friends.errFbNotLoggedIn"));
        });
}

std::string InvitationPopup::MailUrl()
{
    // Only the texts are escaped, not the separators: a raw & in a text would end its field early.
    return "mailto:?subject=" + engine::UrlEscape(models::Localization::Get("friends.inviteMailTitle"))
        + "&body=" + engine::UrlEscape(Invitation("friends.inviteMailText"));
}

void InvitationPopup::OnMailInviteClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!engine::DeviceServices::Instance().OpenUrl(MailUrl()))
        engine::Log::Warning("invitation: no mail program opened the invitation");
}

} // namespace vorlApp::store
