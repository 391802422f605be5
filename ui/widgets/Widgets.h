#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "engine/text/TextRenderer.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace scene::ui::widgets {

// Where a rectangle sits in its parent: anchors, pivot, size and offset as the toolkit has them.
struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 size{100, 100};
    engine::Vector2 position{0, 0};
    engine::Vector2 pivot{0.5f, 0.5f};

    // Fills the parent, less inset on each side.
    static Place Stretch(float inset = 0) { return {{0, 0}, {1, 1}, {-2 * inset, -2 * inset}, {0, 0}}; }
    static Place Center(engine::Vector2 size, engine::Vector2 position = {0, 0}) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, size, position}; }
};

// A root screen canvas at the 1280x720 reference size, inactive until its builder has wired it
// (wherever it is built, nothing on it wakes before).
engine::GameObject& ScreenCanvas(std::string name);

// The pieces the builders of pages, windows and layers make their objects of.
engine::GameObject& Rect(std::string name, engine::GameObject& parent, const Place& place);
engine::Image& AddImage(engine::GameObject& object, std::string_view sprite, engine::Color color = engine::Color::WHITE);
engine::Text& AddText(engine::GameObject& object, std::string_view text, int fontSize,
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, engine::Color color = engine::Color::WHITE);
// A child "Text" that fills its parent.
engine::Text& Label(engine::GameObject& parent, std::string_view text, int fontSize,
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, engine::Color color = engine::Color::WHITE);
// A sliced picture with a Button and a "Text" caption child.
engine::Button& TextButton(std::string name, engine::GameObject& parent, const Place& place, std::string_view caption,
    std::string_view sprite = "button");

} // namespace scene::ui::widgets
