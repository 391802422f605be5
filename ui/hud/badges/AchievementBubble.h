#pragma once

#include "ui/hud/badges/ABadge.h"

namespace scene::ui {

// The unread achievements.
class AchievementBubble final : public ACountBadge {
protected:
    vorlApp::models::ChangeSubscription Subscribe() override;
    int Count() const override;
};

} // namespace scene::ui
