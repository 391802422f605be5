/*
 * Holds the shown player and the active page, and forwards changes of the one to the other. The
 * Show methods run through Activate and ShowPage into MaybeSetUser, which either redraws for the
 * present player or calls SetUser. SetUser decides between following the models and drawing once.
 * Redraws go through the IProfilePage interface to _activePage alone, so hidden pages are not
 * updated.
 */
#include "progression/profile/ProfilePagesController.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "models/Group.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/profiles/UserHelpers.h"
#include "models/profiles/UserProfileable.h"
#include "progression/profile/AchievementsPageController.h"
#include "progression/profile/AvatarPageController.h"
#include "progression/profile/MedalsPageController.h"
#include "progression/profile/ProfilePageController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::progression {

namespace {

template<class Page>
void SetShown(const engine::WeakRef<Page>& page, bool shown)
{
    if (Page* p = page.Get())
        p->GetGameObject().SetActive(shown);
}

} // namespace

// Ids decide who is who. The own player is returned as the live model, not as a copy; anyone else
// is copied field by field, so the caller's object need not outlive the call. A property added to
// IUserProfileable must be copied here as well, or it is lost for other players.
ProfilePagesController::UserPtr ProfilePagesController::Hold(const models::profiles::IUserProfileable& user)
{
    auto me = models::Models::user();
    if (me && me->userID() == user.userID())
        return me;
    auto copy = std::make_shared<models::profiles::UserProfileable>();
    copy->SetName(user.name());
    copy->SetImage(user.image());
    copy->SetUserID(user.userID());
    copy->SetRank(user.rank());
    copy->SetGroup(user.group());
    copy->SetGroupRank(user.groupRank());
    copy->SetLatestAchievements(user.latestAchievements());
    copy->SetFriendStatus(user.friendStatus());
    copy->SetIteration(user.iteration());
    copy->SetTownDecorations(user.townDecorations());
    copy->SetBuiltBuildings(user.builtBuildings());
    return copy;
}

bool ProfilePagesController::ShowsOwnUser() const
{
    return _user && models::profiles::UserHelpers::IsMyUser(*_user);
}

// Turns the typed reference into the interface pointer and object that ShowPage needs, and returns
// the typed page. If the page is gone, the others are still hidden and the player still set, but
// nothing is drawn and the result is null.
template<class Page>
Page* ProfilePagesController::Activate(const engine::WeakRef<Page>& page, UserPtr user)
{
    Page* shown = page.Get();
    ShowPage(shown, shown ? &shown->GetGameObject() : nullptr, std::move(user));
    return shown;
}

void ProfilePagesController::ShowPage(IProfilePage* page, engine::GameObject* object, UserPtr user)
{
    HideAll();
    // Must come before MaybeSetUser, whose refresh goes to _activePage; otherwise the page just
    // left would be redrawn.
    _activePage = page;
    if (object) {
        object->SetActive(true);
        engine::Log::Info("profile: shows " + object->Name());
    }
    MaybeSetUser(std::move(user));
}

ProfilePageController* ProfilePagesController::ShowProfile(UserPtr user)
{
    return Activate(profile, std::move(user));
}

void ProfilePagesController::ShowProfile(const models::profiles::IUserProfileable& user)
{
    ShowProfile(Hold(user));
}

AchievementsPageController* ProfilePagesController::ShowAchievements(UserPtr user)
{
    return Activate(achievements, std::move(user));
}

MedalsPageController* ProfilePagesController::ShowMedals(UserPtr user)
{
    return Activate(medals, std::move(user));
}

AvatarPageController* ProfilePagesController::ShowAvatar(UserPtr user)
{
    return Activate(avatar, std::move(user));
}

void ProfilePagesController::MaybeSetUser(UserPtr user)
{
    if (!user) {
        // The player stays the same, so the subscriptions stay too and only the newly active page
        // needs drawing.
        if (_user) {
            RefreshUser();
            RefreshGroup();
            return;
        }
        user = models::Models::user();
        if (!user)
            return;
    }
    SetUser(std::move(user));
}

void ProfilePagesController::SetUser(UserPtr user)
{
    _user = std::move(user);
    // Comes before the branch so that switching from the own player to another leaves no
    // subscription that would redraw the page on changes of the own models.
    DropSubscriptions();
    if (ShowsOwnUser()) {
        engine::WeakRef<ProfilePagesController> self(this);
        // Both call at once while their model is present, which draws the page.
        _userChanged = models::User::Changed.Add([self] {
            if (ProfilePagesController* window = self.Get()) {
                // The model may have been replaced by a new object since, so the pointer is
                // renewed before drawing.
                if (auto me = models::Models::user())
                    window->_user = me;
                window->RefreshUser();
            }
        });
        _groupChanged = models::Group::Changed.Add([self] {
            if (ProfilePagesController* window = self.Get())
                window->RefreshGroup();
        });
        return;
    }
    RefreshUser();
    RefreshGroup();
}

void ProfilePagesController::RefreshUser()
{
    if (_activePage)
        _activePage->RefreshUser();
}

void ProfilePagesController::RefreshGroup()
{
    if (_activePage)
        _activePage->RefreshGroup();
}

void ProfilePagesController::HideAll()
{
    SetShown(profile, false);
    SetShown(medals, false);
    SetShown(achievements, false);
    SetShown(avatar, false);
}

void ProfilePagesController::DropSubscriptions()
{
    _userChanged = {};
    _groupChanged = {};
}

void ProfilePagesController::OnDisable()
{
    DropSubscriptions();
    // With _user empty, the next opening without a player falls back to the own one in
    // MaybeSetUser instead of showing the last visited profile.
    _user.reset();
}

void ProfilePagesController::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    HideAll();
    Hide();
}

} // namespace vorlApp::progression
