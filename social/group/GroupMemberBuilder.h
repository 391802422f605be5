#pragma once

#include "engine/scene/Prefab.h"
#include "ui/widgets/Widgets.h"

namespace engine {
class GameObject;
}

namespace vorlApp::social {

// The row and icon templates the group pages share.
class GroupMemberBuilder {
public:
    static constexpr float MEMBER_ROW_HEIGHT = 60;
    static constexpr float ACHIEVEMENT_SIZE = 60;

    // A GroupMember row.
    static engine::Prefab MemberRowTemplate();
    // A GroupAchievement icon.
    static engine::Prefab AchievementTemplate();
    // The container the icons line up in, several to a row.
    static engine::GameObject& AchievementGrid(engine::GameObject& parent, const scene::ui::widgets::Place& place);
};

} // namespace vorlApp::social
