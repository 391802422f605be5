#pragma once

#include "ui/hud/badges/ABadge.h"

namespace scene::ui {

// The main menu button's mark: something unread waits for the player or the group. No count.
class MenuBubble final : public ABadge {
public:
    void Refresh() override;

protected:
    vorlApp::models::ChangeSubscription Subscribe() override;
};

} // namespace scene::ui
