#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Vector2.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace scene::ui {

class ResourceFlyer;

// One counter of the HUD and of the resource bar: a plate with the resource's icon, its amount and
// the flyer over it. The plate is the container the HUD hides for a ware without transport.
struct ResourceCounter {
    engine::GameObject& container;
    engine::Text& text;
    // Null for a counter without flyer.
    ResourceFlyer* flyer;

    enum class Flyer { With, Without };

    static constexpr engine::Vector2 SIZE{150, 40};

    // A counter named `name` in `parent`, placed as WidgetParts::Fixed places it.
    static ResourceCounter Build(engine::GameObject& parent, std::string name, std::string_view icon,
                                 engine::Vector2 pivot, engine::Vector2 position, Flyer withFlyer = Flyer::With);
};

} // namespace scene::ui
