#pragma once

#include "core/actions/SearchGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Text;
}

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// One row of the group search's list; a tap opens the group.
class GroupListEntry final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<scene::ui::Logo> logo;
    engine::WeakRef<engine::Text> groupTag;
    engine::WeakRef<engine::Text> groupName;
    engine::WeakRef<engine::Text> groupBoss;
    engine::WeakRef<engine::Text> groupMembers;
    engine::WeakRef<engine::Text> groupScore;

    void SetData(const core::actions::SearchGroupInfo& group);
    // The group's page, loaded with "getGroup" (the own group's without).
    void ShowGroup();
    int groupID() const { return _groupID; }

private:
    int _groupID = 0;
};

} // namespace vorlApp::social
