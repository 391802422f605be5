#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace scene::ui {

// The context menu of a tapped building on the HUD. Its contents belong to the town, which
// installs their builder before the game scene is built; the HUD builds them into its
// "BuildingMenu" object and reaches them through this base.
class ABuildingMenu : public engine::Component {
public:
    using Builder = std::function<void(engine::GameObject& menu)>;

    virtual void Show(const std::string& type) = 0;
    virtual void Hide() = 0;
    // Places the menu above or below the group-war items of the HUD.
    virtual void DoPositioning() = 0;

    static void SetBuilder(Builder builder);
    static const Builder& GetBuilder();
};

} // namespace scene::ui
