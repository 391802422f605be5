#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Color.h"
#include "ui/widgets/Widgets.h"

namespace engine {
class Component;
class GameObject;
class Slider;
class Text;
} // namespace engine

namespace vorlApp::town {

// The pieces the town's pages are built of beyond the shared widgets, and what their redraws share.
class PageParts {
public:
    // Texts on the window's light paper.
    static constexpr engine::Color INK{46 / 255.0f, 42 / 255.0f, 36 / 255.0f, 1};

    // Each does nothing without the object; SetText writes only a changed text.
    static void SetActive(engine::GameObject* object, bool active);
    static void SetActive(engine::Component* component, bool active);
    static void SetText(engine::Text* text, const std::string& value);

    // A bar that shows a value and takes no input: a track with a fill of that colour.
    static engine::Slider& Bar(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
        engine::Color fill);
    // A text of its own rectangle that shrinks to fit.
    static engine::Text& Line(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
        int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, engine::Color color = engine::Color::WHITE);
};

} // namespace vorlApp::town
