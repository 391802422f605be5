#pragma once

#include "core/actions/GetGroupWarInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// One member's row in a war's details: picture, name, rank and points; a member without points
// is dimmed and shows none.
class GroupWarInfoMemberStatsEntry final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::GameObject> shadow;
    engine::WeakRef<scene::ui::Logo> logo;
    engine::WeakRef<engine::Text> memberName;
    engine::WeakRef<engine::Image> rankIcon;
    engine::WeakRef<engine::Text> rankName;
    engine::WeakRef<engine::Text> score;

    void SetData(const core::actions::GroupWarMemberStats& stats);
};

} // namespace vorlApp::social
