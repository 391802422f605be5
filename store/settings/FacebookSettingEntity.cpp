/*
 * Paints the Facebook row from the user model and, on a tap, runs two steps one after the other:
 * fetch an access token, then run the request that adds it to the account. A successful request
 * only opens a dialog; the row itself changes when Refresh() next reads hasFacebook.
 */
#include "store/settings/FacebookSettingEntity.h"

#include <memory>

#include "core/FacebookHelper.h"
#include "core/actions/AccountRequests.h"
#include "engine/platform/Log.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void FacebookSettingEntity::Refresh()
{
    auto user = models::Models::user();
    const bool linked = user && user->hasFacebook;
    Paint("setting_facebook", linked ? "connected" : "connect", linked);
}

void FacebookSettingEntity::OnButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    auto user = models::Models::user();
    if (!user || user->hasFacebook)
        return;
    // None of the callbacks captures the row, so an answer may arrive after the row is gone.
    core::FacebookHelper::GetAccessToken().Done(
        [](const std::string& token) {
            std::make_shared<core::actions::AddCredentialsFacebook>(token)->Run([](const core::actions::DefaultResult&) {
                scene::ui::Dialog::Show(models::Localization::Get("addFacebookCredentialsSuccessfulTitle"),
                    models::Localization::Get("addFacebookCredentialsSuccessfulText"), "ok");
            });
        },
        [](const std::exception_ptr&) { engine::Log::Warning("settings: no Facebook login"); });
}

} // namespace vorlApp::store
