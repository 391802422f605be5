/*
 * Runs the account deletion row: a click asks for confirmation, and only the confirming button
 * sends the request.
 */
#include "store/settings/DeleteAccountSettingEntity.h"

#include <memory>

#include "core/actions/AccountRequests.h"
#include "engine/platform/DeviceServices.h"
#include "models/Localization.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void DeleteAccountSettingEntity::Refresh()
{
    // The row has no on state, so false always gives the button its off colour.
    Paint("setting_delete", "delete", false);
}

void DeleteAccountSettingEntity::OnButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    scene::ui::Dialog::Show(models::Localization::Get("deleteAccountDialogTitle"), models::Localization::Get("deleteAccountDialogText"),
        models::Localization::Get("deleteAccount"),
        [](scene::ui::Dialog&) {
            // The confirming button does not slide the dialog out; the result callback quits the
            // application instead. Cancel only closes the dialog.
            std::make_shared<core::actions::DeleteUser>()->Run(
                [](const core::actions::DefaultResult&) { engine::DeviceServices::Instance().Quit(); });
        },
        models::Localization::Get("cancel"), [](scene::ui::Dialog& dialog) { dialog.SlideOut(); });
}

} // namespace vorlApp::store
