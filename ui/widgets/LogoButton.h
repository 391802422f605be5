#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Button;
class Component;
class Graphic;
} // namespace engine

namespace scene::ui {

// The tap area of the profile logos: inert, or opening a profile with a tint on the picture.
class LogoButton {
public:
    // The set-up of a logo: InvalidOperationException "no button for KIND = PATH" without a button;
    // else the button takes the UI root's highlighted and pressed colours, its other colours stay.
    static void SetUp(engine::Button* button, const engine::Component& logo, std::string_view kind);
    // No tap action, not interactable, no transition.
    static void Reset(engine::Button& button);
    // The tap plays the window sound and calls open; the button is interactable and tints `tint`.
    static void Link(engine::Button& button, engine::Graphic* tint, std::function<void()> open);
};

} // namespace scene::ui
