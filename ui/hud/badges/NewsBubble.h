#pragma once

#include "ui/hud/badges/ABadge.h"

namespace scene::ui {

// The unread news.
class NewsBubble final : public ACountBadge {
protected:
    vorlApp::models::ChangeSubscription Subscribe() override;
    int Count() const override;
};

} // namespace scene::ui
