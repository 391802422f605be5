#pragma once

#include "ui/hud/badges/ABadge.h"

namespace scene::ui {

// The quest button's mark: a quest is completed or unread. No count.
class QuestBubble final : public ABadge {
public:
    void Refresh() override;

protected:
    vorlApp::models::ChangeSubscription Subscribe() override;
};

} // namespace scene::ui
