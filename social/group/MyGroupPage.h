#pragma once

#include <optional>

#include "core/GOPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Group.h"
#include "social/group/GroupWarRecord.h"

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

namespace vorlApp::social {

class GroupAchievement;
class GroupMember;
class GroupWarsPage;
class LogoBuilderPage;
class MemberPage;

// The player's own group in the group window: name, points, members and applicants, texts, logo,
// achievements and war record, with the editing the player's group rank allows (boss and vice).
// It redraws from the group model while shown; its requests have no callbacks of their own, so
// the page follows what the server answers. Two sub-pages open over it: the war history and the
// member editor.
class MyGroupPage final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Button> editImage;
    engine::WeakRef<engine::Button> editName;
    engine::WeakRef<engine::Button> editProfileText;
    engine::WeakRef<engine::Button> editMotd;
    engine::WeakRef<engine::Button> deleteGroup;
    engine::WeakRef<engine::Text> groupName;
    engine::WeakRef<scene::ui::Logo> groupImage;
    engine::WeakRef<engine::Text> points;
    engine::WeakRef<engine::Text> memberCount;
    engine::WeakRef<engine::Text> maxMembers;
    engine::WeakRef<engine::Text> profileText;
    engine::WeakRef<engine::InputField> nameEdit;
    engine::WeakRef<engine::InputField> tagEdit;
    engine::WeakRef<engine::GameObject> nameEditContainer;
    engine::WeakRef<engine::InputField> profileEdit;
    // The profile editor: the input and its buttons.
    engine::WeakRef<engine::GameObject> profileEditContainer;
    engine::WeakRef<engine::Text> motd;
    engine::WeakRef<engine::InputField> motdEdit;
    engine::WeakRef<GroupWarsPage> gwPage;
    GroupWarRecord warRecord;
    engine::Prefab memberTemplate;
    engine::WeakRef<engine::GameObject> membersContainer;
    engine::WeakRef<engine::GameObject> recruitMembersHint;
    engine::WeakRef<engine::GameObject> motdEditContainer;
    engine::WeakRef<engine::GameObject> searching;
    engine::WeakRef<engine::Button> searchingButton;
    engine::WeakRef<engine::Image> searchingYes;
    engine::WeakRef<engine::Image> searchingNo;
    engine::WeakRef<LogoBuilderPage> imageEditor;
    engine::WeakRef<MemberPage> memberEditor;
    engine::Prefab acvTemplate;
    engine::WeakRef<engine::GameObject> acvContainer;

    // Closes both sub-pages, shows the page, then the war history when asked.
    void Show(bool showGroupWars);
    void ShowMemberEditor(const models::Group::Member& member);
    void HideMemberEditor();
    void ShowGroupWarsPage();
    void HideGroupWarsPage();

    void OnEditNameClick();
    void OnCancelNameClick();
    void OnSaveNameClick();
    void OnEditProfileClick();
    void OnCancelProfileClick();
    void OnSaveProfileClick();
    void OnEditMotdClick();
    void OnCancelMotdClick();
    void OnSaveMotdClick();
    void OnEditImageClick();
    void OnCloseImageEditorClick();
    void OnSaveImageClick();
    void OnSearchingClick();
    void OnDeleteClick();
    void OnShowGroupWarsClick();
    void OnHideGroupWarsClick();
    void OnCloseMemberEditorClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGroupChanged();
    void RefreshBase(const models::Group& group, bool mayEdit);
    void RefreshMembers(const models::Group& group);
    void RefreshEditOptions(bool mayEdit);

    models::ChangeSubscription _groupChanged;
    std::optional<core::GOPool<GroupMember>> _members;
    std::optional<core::GOPool<GroupAchievement>> _achievements;
};

} // namespace vorlApp::social
