#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace scene::ui {

// The context menu of a tapped building on the HUD. Its contents belong to the town, which offers
// them as the HUD part "BuildingMenu" (HudPartRegistry); the HUD reaches them through this base.
class ABuildingMenu : public engine::Component {
public:
    virtual void Show(const std::string& type) = 0;
    virtual void Hide() = 0;
    // Places the menu above or below the group-war items of the HUD.
    virtual void DoPositioning() = 0;
};

} // namespace scene::ui
