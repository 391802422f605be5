#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Color.h"
#include "engine/text/TextRenderer.h"
#include "ui/widgets/Widgets.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class InputField;
class Text;
} // namespace engine

namespace scene::ui {
class GroupLogo;
class Logo;
} // namespace scene::ui

namespace vorlApp::social {

// The pieces the group pages are built of, and what their redraws share.
class GroupParts {
public:
    // Texts on the window's light paper, and on the dark panels.
    static constexpr engine::Color INK{62 / 255.0f, 44 / 255.0f, 28 / 255.0f, 1};
    static constexpr engine::Color LIGHT{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
    // The tint of the dark panel behind texts in the game's bright name and score colours, deep
    // enough that each reads on it (at least 4.5:1).
    static constexpr engine::Color DEEP{0.4f, 0.4f, 0.4f, 1};

    // A text of its own rectangle that shrinks to fit.
    static engine::Text& Line(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place, int fontSize,
        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, engine::Color color = INK);
    // A fixed caption of the text table.
    static engine::Text& Caption(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
        std::string key, int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, engine::Color color = INK);
    // A button with a caption of the text table.
    static engine::Button& CaptionButton(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
        std::string key, std::string_view sprite = "button");
    // A round button with an icon.
    static engine::Button& IconButton(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
        std::string_view icon, std::string_view sprite = "button_blue");
    static engine::Image& Picture(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
        std::string_view sprite);
    // A text input on the input field picture, its text at the left.
    static engine::InputField& Input(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
        int characterLimit, int fontSize = 24);
    // A vertical scroll view at `place`; its content, returned, lays its children out top down
    // across its width and grows with them.
    static engine::GameObject& ScrollColumn(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
        float spacing);
    static scene::ui::Logo& LogoAt(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place);
    static scene::ui::GroupLogo& GroupLogoAt(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place);

    // Each does nothing without the object; SetText writes only a changed text.
    static void SetActive(engine::GameObject* object, bool active);
    static void SetActive(engine::Component* component, bool active);
    static void SetText(engine::Text* text, const std::string& value);
    // The open building menu of the HUD moves to make room for the group-war items, or back.
    static void RepositionBuildingMenu();
};

} // namespace vorlApp::social
