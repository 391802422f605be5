#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Vector2.h"

#include <string>

namespace engine {

// Queues the input events a player's gestures make, for tests and scripted runs: they reach the
// event system in the next input phase (Runtime::Step), exactly as a window's would. Positions
// are screen pixels from the bottom-left corner.
class InputInjector {
public:
    static void Press(Vector2 position, int pointerId = InputEvent::MOUSE_LEFT);
    static void Move(Vector2 position, int pointerId = InputEvent::MOUSE_LEFT);
    static void Release(Vector2 position, int pointerId = InputEvent::MOUSE_LEFT);
    // A press and a release at one place.
    static void Click(Vector2 position, int pointerId = InputEvent::MOUSE_LEFT);
    // A press at from, steps moves in even steps to to, and a release there.
    static void Drag(Vector2 from, Vector2 to, int steps = 5, int pointerId = InputEvent::MOUSE_LEFT);
    // Two fingers (firstFinger and the next id) pressed fromDistance apart across centre, moved in
    // steps to toDistance apart, and lifted.
    static void Pinch(Vector2 centre, float fromDistance, float toDistance, int steps = 5, int firstFinger = 0);
    static void Scroll(Vector2 position, Vector2 delta);
    static void Type(const std::string& text);
    static void Key(int key);
};

} // namespace engine
