/*
 * Paints the e-mail row from the user model. Unlike the Facebook and Play rows, its tap does not
 * check for a link first: it opens the "addCredentials" window either way, provided there is a
 * current overlay.
 */
#include "store/settings/WebAccountSettingEntity.h"

#include "models/Models.h"
#include "models/User.h"
#include "ui/OverlayController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void WebAccountSettingEntity::Refresh()
{
    auto user = models::Models::user();
    const bool linked = user && user->hasEmail;
    Paint("setting_webAccount", linked ? "connected" : "connect", linked);
}

void WebAccountSettingEntity::OnButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (auto* overlay = scene::ui::OverlayController::Current())
        overlay->ShowFullscreen("addCredentials");
}

} // namespace vorlApp::store
