#pragma once

#include <memory>
#include <optional>

#include "core/GOPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "social/group/GroupWarRecord.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace engine

namespace vorlApp::models::profiles {
class IGroupProfileable;
}

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

class GroupAchievement;
class GroupMember;

// Another group's page on the search page: its profile, members, achievements and war record as
// loaded, and the player's application to it (start, write, send; or withdraw). After applying or
// withdrawing only the buttons change; the profile stays the one loaded.
class SearchResultGroup final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Button> myGroup;
    engine::WeakRef<engine::Button> createGroup;
    engine::WeakRef<scene::ui::Logo> groupIcon;
    engine::WeakRef<engine::Text> groupName;
    engine::WeakRef<engine::Text> points;
    engine::WeakRef<engine::Text> memberCount;
    engine::WeakRef<engine::Text> maxMembers;
    engine::WeakRef<engine::Text> profileText;
    engine::Prefab memberTemplate;
    engine::WeakRef<engine::GameObject> membersContainer;
    GroupWarRecord warRecord;
    engine::WeakRef<engine::Button> applicationStart;
    engine::WeakRef<engine::Button> applicationStop;
    engine::WeakRef<engine::Button> applicationSubmit;
    engine::WeakRef<engine::Button> applicationCancel;
    engine::WeakRef<engine::InputField> applicationText;
    engine::WeakRef<engine::Text> noApplication;
    engine::Prefab acvTemplate;
    engine::WeakRef<engine::GameObject> acvContainer;

    // Shows the group and activates the view.
    void DisplayGroup(std::shared_ptr<const models::profiles::IGroupProfileable> group);
    // The shown group is the player's own.
    bool ContainsUserGroup() const;
    const std::shared_ptr<const models::profiles::IGroupProfileable>& group() const { return _group; }

    void OnApplicationStartClick();
    void OnApplicationStopClick();
    void OnApplicationSubmitClick();
    void OnApplicationCancelClick();

private:
    void ShowMembers();
    // Idle: start or cancel, as the profile and the player allow.
    void ShowApplicationControls();
    void ShowComposer(bool composing);

    std::shared_ptr<const models::profiles::IGroupProfileable> _group;
    std::optional<core::GOPool<GroupMember>> _members;
    std::optional<core::GOPool<GroupAchievement>> _achievements;
};

} // namespace vorlApp::social
