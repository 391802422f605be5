/*
 * Paints the Google Play Games row from the user model and handles its tap. The tap does nothing
 * without a user, for an account already linked or without a platform object; it links the account
 * when the player is signed in, and otherwise explains in a dialog that the sign-in is missing.
 */
#include "store/settings/PlayAccountSettingEntity.h"

#include "core/PlayPlatformHelper.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void PlayAccountSettingEntity::Refresh()
{
    // Both objects are turned on by each refresh, whatever state they were left in.
    if (auto* object = headline.Get())
        object->SetActive(true);
    if (auto* object = button.Get())
        object->SetActive(true);
    auto user = models::Models::user();
    const bool linked = user && user->hasPlayAccount;
    Paint("setting_playAccountGooglePlay", linked ? "connected" : "connect", linked);
    if (auto* picture = icon.Get())
        picture->SetSprite(engine::SpriteLibrary::Get(googlePlayIcon));
}

void PlayAccountSettingEntity::OnButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    auto user = models::Models::user();
    if (!user || user->hasPlayAccount)
        return;
    auto* platform = core::PlayPlatformHelper::GetPlayPlatform();
    if (!platform)
        return;
    // The row is not repainted here: it shows "connected" once hasPlayAccount is set and Refresh()
    // runs again.
    if (platform->IsConnected()) {
        platform->LinkAccount();
        platform->EnableAutoLinkForCurrentAccount();
        return;
    }
    scene::ui::Dialog::Show(models::Localization::Get("googlePlayNotConnectedTitle"),
        models::Localization::Get("googlePlayNotConnectedText"), "ok");
}

} // namespace vorlApp::store
