#pragma once

#include "engine/scene/Color.h"
#include "ui/hud/badges/ABadge.h"

namespace engine {
class Image;
}

namespace scene::ui {

// The quests' count in the menu: completed quests on green win over unread ones on grey.
class MenuQuestBubble final : public ABadge {
public:
    static const engine::Color unreadQuestsColor;
    static const engine::Color completedQuestsColor;

    engine::WeakRef<engine::Image> bubble;
    engine::WeakRef<engine::Text> caption;

    void Refresh() override;

protected:
    vorlApp::models::ChangeSubscription Subscribe() override;
};

} // namespace scene::ui
