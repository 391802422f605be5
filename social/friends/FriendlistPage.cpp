#include "social/friends/FriendlistPage.h"

#include "engine/platform/Log.h"
#include "models/Localization.h"
#include "models/User.h"
#include "social/friends/FriendlistScroller.h"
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
    engine::Log::Info("friends: the add-friend cell was tapped; the invitation popup is not built yet");
}

} // namespace vorlApp::social
