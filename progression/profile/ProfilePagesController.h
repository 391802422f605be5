#pragma once

#include <memory>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/profiles/IUserProfileable.h"
#include "ui/windows/AProfileWindow.h"

namespace engine {
class GameObject;
}

namespace vorlApp::progression {

class AchievementsPageController;
class AvatarPageController;
class IProfilePage;
class MedalsPageController;
class ProfilePageController;

// The fullscreen window "profile": one player on one of four pages. The profile page shows anyone;
// the achievements, medals and avatar pages only the own player. While the own player is shown
// the window follows the user and group models; another player is a snapshot that changes only
// through the friend buttons. Hiding the window forgets the player.
class ProfilePagesController final : public scene::ui::AProfileWindow {
public:
    using UserPtr = std::shared_ptr<const models::profiles::IUserProfileable>;

    // Set in the layout (the builder wires them).
    engine::WeakRef<ProfilePageController> profile;
    engine::WeakRef<MedalsPageController> medals;
    engine::WeakRef<AchievementsPageController> achievements;
    engine::WeakRef<AvatarPageController> avatar;

    // Each hides the other pages, shows its own and then sets the player (MaybeSetUser): with no
    // player, the one shown stays, else the own player.
    ProfilePageController* ShowProfile(UserPtr user);
    AchievementsPageController* ShowAchievements(UserPtr user);
    MedalsPageController* ShowMedals(UserPtr user);
    AvatarPageController* ShowAvatar(UserPtr user);
    void ShowProfile(const models::profiles::IUserProfileable& user) override;
    void ShowAchievements() override { ShowAchievements(nullptr); }

    // Hides the pages, shows `page` (on `object`) as the active one, then MaybeSetUser.
    void ShowPage(IProfilePage* page, engine::GameObject* object, UserPtr user);
    void MaybeSetUser(UserPtr user);
    void SetUser(UserPtr user);
    void RefreshUser();
    void RefreshGroup();
    void HideAll();
    void OnCloseClick();

    const UserPtr& user() const { return _user; }
    // The shown player is the own one.
    bool ShowsOwnUser() const;
    IProfilePage* ActivePage() const { return _activePage; }
    // The own player, or a snapshot of another.
    static UserPtr Hold(const models::profiles::IUserProfileable& user);

protected:
    void OnDisable() override;

private:
    template<class Page>
    Page* Activate(const engine::WeakRef<Page>& page, UserPtr user);
    void DropSubscriptions();

    IProfilePage* _activePage = nullptr;
    UserPtr _user;
    models::ChangeSubscription _userChanged;
    models::ChangeSubscription _groupChanged;
};

} // namespace vorlApp::progression
