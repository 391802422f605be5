#pragma once

#include <functional>
#include <string>

#include "engine/scene/Color.h"
#include "ui/widgets/Widgets.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

namespace vorlApp::progression {

// The pieces the profile, quest and event windows are built of, beyond the shared widgets.
class ProgressionParts {
public:
    using Place = scene::ui::widgets::Place;

    // Texts on the windows' light paper.
    static constexpr engine::Color INK{46 / 255.0f, 42 / 255.0f, 36 / 255.0f, 1};

    // A fullscreen window's frame on `root`: the paper, the title bar with the text of titleKey and
    // the close button, which calls onClose.
    static void Frame(engine::GameObject& root, const std::string& titleKey, std::function<void()> onClose);
    // A text of its own rectangle that shrinks to fit; on paper unless a colour is given.
    static engine::Text& Line(std::string name, engine::GameObject& parent, const Place& place, int fontSize,
        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, engine::Color color = INK);
    // The same, filled once from the text table.
    static engine::Text& Caption(std::string name, engine::GameObject& parent, const Place& place, const std::string& key,
        int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, engine::Color color = INK);
    // A picture of the art library that keeps its aspect.
    static engine::Image& Picture(std::string name, engine::GameObject& parent, const Place& place, const std::string& sprite);
    // A button with the text of `key` on it.
    static engine::Button& Button(std::string name, engine::GameObject& parent, const Place& place, const std::string& key,
        std::function<void()> onClick, const std::string& sprite = "button");
    // A picture that is a button.
    static engine::Button& IconButton(std::string name, engine::GameObject& parent, const Place& place,
        const std::string& sprite, std::function<void()> onClick);
    // A bar that shows a value and takes no input.
    static engine::Slider& Bar(std::string name, engine::GameObject& parent, const Place& place, engine::Color fill);
};

} // namespace vorlApp::progression
