/*
 * Shows the friend list tab and keeps it in step with the user model: while the page is enabled,
 * each change of the model hands the current user to the scroller and restarts it. It also opens
 * the invitation popup when the add-friend cell is tapped.
 */
#include "social/friends/FriendlistPage.h"

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "models/Localization.h"
#include "models/User.h"
#include "social/friends/FriendlistScroller.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {

std::string FriendlistPage::GetTitle() const
{
    return models::Localization::Get("friends");
}

void FriendlistPage::OnEnable()
{
    _userChanged = models::User::Changed.Add([this] { Refresh(); });
}

void FriendlistPage::OnDisable()
{
    _userChanged.Reset();
}

void FriendlistPage::Refresh()
{
    if (FriendlistScroller* scroller = friendlistScroller.Get()) {
        // The data goes in first, because the restarted scroll takes its size from the row count
        // that SetData works out.
        scroller->SetData(models::User::instance());
        scroller->Refresh();
    }
}

void FriendlistPage::OnAddFriendButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    ShowInvitationPopup();
}

void FriendlistPage::ShowInvitationPopup()
{
    // The popup belongs to the platform helpers above this layer: it is opened by its tag.
    if (scene::ui::OverlayController* overlay = scene::ui::UiController::overlay())
        overlay->ShowFullscreen(INVITATION_TAG);
    else
        core::Debug::LogWarning("friends: no overlay for the invitation popup");
}

} // namespace vorlApp::social
