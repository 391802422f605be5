/*
 * Hands the current user to the logo, linked, whenever the user changes.
 */
#include "ui/widgets/AvatarController.h"

#include "models/Models.h"
#include "models/User.h"
#include "ui/widgets/Logo.h"

namespace scene::ui {

void AvatarController::OnEnable()
{
    _userChanged = vorlApp::models::User::Changed.Add([this] {
        Logo* target = logo.Get();
        if (auto user = vorlApp::models::Models::user(); target && user)
            target->SetData(user, true);
    });
}

void AvatarController::OnDisable()
{
    // The callback captures this, so it must not outlast the enabled time.
    _userChanged.Reset();
}

} // namespace scene::ui
