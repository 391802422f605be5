#pragma once

#include "engine/scene/Component.h"

namespace scene::ui {

// A window that covers the screen in the overlay's fullscreen layer, chosen by its object tag.
class FullscreenWindow : public engine::Component {
public:
    static constexpr const char* TYPE_NAME = "FullscreenWindow";

    // The overlay shows this window (by its own tag).
    void Show();
    // The overlay hides its fullscreen layer.
    static void Hide();
};

} // namespace scene::ui
