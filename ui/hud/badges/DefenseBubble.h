#pragma once

#include "ui/hud/badges/ABadge.h"

namespace scene::ui {

// The number of defense units; shown as the layout has it.
class DefenseBubble final : public ABadge {
public:
    engine::WeakRef<engine::Text> caption;

    void Refresh() override;

protected:
    vorlApp::models::ChangeSubscription Subscribe() override;
};

} // namespace scene::ui
