#pragma once

#include <string>

#include "engine/scene/Color.h"
#include "ui/widgets/Widgets.h"

namespace engine {
class GameObject;
class InputField;
class Slider;
} // namespace engine

namespace vorlApp::town {

// The controls the unit pages are built of, beyond the shared widgets.
class UnitWidgets {
public:
    enum class Handle { With, Without };

    // A horizontal bar over a dark track; with a handle the player drags it.
    static engine::Slider& Bar(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
                               engine::Color fill, Handle handle);
    // A framed field for a whole number.
    static engine::InputField& NumberField(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place);
};

} // namespace vorlApp::town
