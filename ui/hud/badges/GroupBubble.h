#pragma once

#include "engine/scene/WeakRef.h"
#include "ui/hud/badges/ABadge.h"

namespace engine {
class Text;
}

namespace scene::ui {

// The group button's mark for applications nobody has seen yet; only those who may handle
// applications (the right to edit members) see it. Its caption is the template's ("!").
class GroupBubble final : public ABadge {
public:
    engine::WeakRef<engine::Text> caption;

    void Refresh() override;

protected:
    vorlApp::models::ChangeSubscription Subscribe() override;
};

} // namespace scene::ui
