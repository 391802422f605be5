#pragma once

#include "engine/scene/Component.h"

namespace scene::ui {

// A window that covers the screen in the overlay's fullscreen layer, chosen by its object tag.
// A window that can be closed has its close button as its child "Close" (CLOSE_BUTTON), or as a
// button "Close" or "CloseButton" further down, which Escape presses too; a window without one
// (the blocked account) stays until it goes itself.
class FullscreenWindow : public engine::Component {
public:
    static constexpr const char* TYPE_NAME = "FullscreenWindow";
    static constexpr const char* CLOSE_BUTTON = "Close";
    static constexpr const char* CLOSE_BUTTON_NESTED = "CloseButton";

    // The overlay shows this window (by its own tag).
    void Show();
    // The overlay hides its fullscreen layer.
    static void Hide();
};

} // namespace scene::ui
