#pragma once

#include "engine/scene/Vector2.h"

#include <string>

namespace engine {

enum class InputEventType {
    PointerDown,
    PointerUp,
    // A mouse move (pressed or not) or a finger moving on the screen.
    PointerMove,
    // A wheel or two-finger scroll; delta in wheel steps, positive up and right.
    Scroll,
    KeyDown,
    KeyUp,
    // Text the player typed, UTF-8.
    TextInput,
};

// One input event as the window (or a test) reports it. Positions are screen pixels from the
// bottom-left corner, y up (engine::Screen).
struct InputEvent {
    // The mouse's buttons are pointers -1 (left), -2 (right) and -3 (middle); fingers are 0, 1, ...
    static constexpr int MOUSE_LEFT = -1;
    static constexpr int MOUSE_RIGHT = -2;
    static constexpr int MOUSE_MIDDLE = -3;
    // SDL's key code of Escape (SDLK_ESCAPE), for code that must not include SDL.
    static constexpr int KEY_ESCAPE = 27;

    InputEventType type = InputEventType::PointerMove;
    int pointerId = MOUSE_LEFT;
    Vector2 position;
    Vector2 scrollDelta;
    // SDL key code of a key event.
    int key = 0;
    std::string text;

    static InputEvent Down(Vector2 position, int pointerId = MOUSE_LEFT)
    {
        return {InputEventType::PointerDown, pointerId, position, {}, 0, {}};
    }
    static InputEvent Up(Vector2 position, int pointerId = MOUSE_LEFT)
    {
        return {InputEventType::PointerUp, pointerId, position, {}, 0, {}};
    }
    static InputEvent Move(Vector2 position, int pointerId = MOUSE_LEFT)
    {
        return {InputEventType::PointerMove, pointerId, position, {}, 0, {}};
    }
    static InputEvent Scroll(Vector2 position, Vector2 delta)
    {
        return {InputEventType::Scroll, MOUSE_LEFT, position, delta, 0, {}};
    }
    static InputEvent Key(InputEventType type, int key) { return {type, MOUSE_LEFT, {}, {}, key, {}}; }
    static InputEvent Text(std::string text) { return {InputEventType::TextInput, MOUSE_LEFT, {}, {}, 0, std::move(text)}; }
};

} // namespace engine
