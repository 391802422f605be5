#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"

#include <string_view>

namespace engine {
class Text;
}

namespace scene::ui {

// One cost cell of an upgrade offer (an amount or a duration), grey while the player can pay it
// and red when not: shades that read on the pages' light paper.
class UpgradeResource : public engine::Component {
public:
    static constexpr engine::Color DEFAULT_COLOR{102 / 255.0f, 102 / 255.0f, 102 / 255.0f, 1};
    static constexpr engine::Color WARNING_COLOR{163 / 255.0f, 63 / 255.0f, 63 / 255.0f, 1};

    // Set in the layout (the builder wires it).
    engine::WeakRef<engine::Text> textCosts;

    // The price in "N0"; red when the stock is below it.
    void SetValues(int price, int stock);
    // The duration in seconds as the game writes it; red when one more building job would cost
    // coins now (never without a town model).
    void SetTime(int val);

    // An icon of the art library beside the amount, 160 by 40 units.
    static void Build(engine::GameObject& root, std::string_view icon);
    static engine::Prefab Template(std::string_view icon);
};

} // namespace scene::ui
