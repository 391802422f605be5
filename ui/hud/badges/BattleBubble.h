#pragma once

#include "ui/hud/badges/ABadge.h"

namespace scene::ui {

// The unread battle reports.
class BattleBubble final : public ACountBadge {
protected:
    vorlApp::models::ChangeSubscription Subscribe() override;
    int Count() const override;
};

} // namespace scene::ui
