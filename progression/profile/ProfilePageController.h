#pragma once

#include <optional>
#include <string>

#include "core/GOPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "progression/profile/IProfilePage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::progression {

class ProfileAchievement;
class ProfileImage;
class ProfileMedal;
class ProfilePagesController;

// The profile page: picture, name, rank, group, the latest achievements and medals, and the
// friend, mail and visit actions for another player or the name and avatar editing for the own.
class ProfilePageController final : public engine::Component, public IProfilePage {
public:
    // The medals there are: one per numbered map region.
    static constexpr int MEDAL_COUNT = 31;

    // Set in the layout (the builder wires them).
    engine::WeakRef<ProfileImage> image;
    engine::WeakRef<engine::GameObject> avatarBuilderButton;
    engine::WeakRef<engine::GameObject> usernameBox;
    engine::WeakRef<engine::Text> usernameText;
    engine::WeakRef<engine::GameObject> editUsernameBox;
    engine::WeakRef<engine::GameObject> editUsernameButton;
    engine::WeakRef<engine::InputField> usernameInput;
    engine::WeakRef<engine::Image> rankIcon;
    engine::WeakRef<engine::Text> rankname;
    engine::WeakRef<scene::ui::Logo> groupIcon;
    engine::WeakRef<engine::Text> groupName;
    engine::WeakRef<engine::Text> groupStatus;
    engine::WeakRef<engine::GameObject> btnVisitTown;
    engine::WeakRef<engine::GameObject> addFriend;
    engine::WeakRef<engine::Text> addFriendText;
    engine::WeakRef<engine::GameObject> removeFriend;
    engine::WeakRef<engine::Text> removeFriendText;
    engine::WeakRef<engine::GameObject> friendlistDisabledIndicator;
    engine::WeakRef<engine::Text> acvTitle;
    engine::WeakRef<engine::GameObject> acvContainer;
    engine::Prefab acvTemplate;
    engine::WeakRef<engine::Text> medalTitle;
    engine::WeakRef<engine::GameObject> medalContainer;
    engine::Prefab medalTemplate;
    engine::WeakRef<engine::GameObject> actionSendMail;
    engine::WeakRef<engine::GameObject> sendMailBox;
    engine::WeakRef<engine::InputField> sendMailInput;
    ProfilePagesController* _parent = nullptr;

    void RefreshUser() override;
    void RefreshGroup() override;
    void RefreshImage();
    void RefreshName();
    void RefreshRank();
    void RefreshAchievements();
    void RefreshMedals();
    void PrepareActions();
    void HideNameEditor();
    void HideSendMailBox();
    // With no status nothing changes; an unknown one leaves the buttons as they were.
    void SetFriendAction(const std::optional<std::string>& friendStatus);

    void OnAddFriendClick();
    void OnRemoveFriendClick();
    void OnEditNameClick();
    void OnCancelNameClick();
    void OnSaveNameClick();
    void OnSendMailClick();
    void OnCancelMailClick();
    void OnSubmitMailClick();
    void OnVisitTownClick();
    void OnAchievementsClick();
    void OnMedalsClick();
    void OnAvatarClick();
    void OnRanksClick();
    void SwitchToGroup();

    void SaveUsername();
    void SendMail();
    void ShowTown();

    // The medal ids shown for a player in that region, faded first when there is one, with the
    // count of earned medals for the title.
    struct MedalRow {
        int count = 0;
        std::optional<int> next;
        std::vector<int> earned;
    };
    static MedalRow MedalsFor(int iteration);

private:
    bool ShowsOwnUser() const;

    std::optional<core::GOPool<ProfileAchievement>> _acvPool;
    std::optional<core::GOPool<ProfileMedal>> _medalPool;
};

} // namespace vorlApp::progression
