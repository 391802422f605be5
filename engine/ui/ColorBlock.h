#pragma once

#include "engine/scene/Color.h"

namespace engine {

// The tints of a control's target graphic in each of its states; colorMultiplier scales them and
// fadeDuration is how long a change of state takes.
struct ColorBlock {
    Color normalColor = Color::WHITE;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    constexpr bool operator==(const ColorBlock&) const = default;
};

} // namespace engine
