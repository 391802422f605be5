/*
 * Puts the account reset behind a question: the tap only opens the dialog, and the request runs
 * from its confirm button. Confirming leaves the dialog open until the request reports its result,
 * while cancelling closes it at once.
 */
#include "store/settings/ResetAccountSettingEntity.h"

#include <memory>

#include "core/actions/AccountRequests.h"
#include "models/Localization.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void ResetAccountSettingEntity::Refresh()
{
    Paint("setting_reset", "reset", false);
}

void ResetAccountSettingEntity::OnButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    scene::ui::Dialog::Show(models::Localization::Get("resetAccountDialogTitle"), models::Localization::Get("resetAccountDialogText"),
        models::Localization::Get("resetAccount"),
        [](scene::ui::Dialog& dialog) {
            // The result may come after the dialog is gone, so the callback holds it weakly.
            engine::WeakRef<scene::ui::Dialog> shown(&dialog);
            std::make_shared<core::actions::ResetUser>()->Run([shown](const core::actions::DefaultResult&) {
                if (auto* open = shown.Get())
                    open->SlideOut();
            });
        },
        models::Localization::Get("cancel"), [](scene::ui::Dialog& dialog) { dialog.SlideOut(); });
}

} // namespace vorlApp::store
