#include "engine/ui/InputInjector.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void InputInjector::Press(Vector2 position, int pointerId)
{
    Input::Enqueue(InputEvent::Down(position, pointerId));
}

void InputInjector::Move(Vector2 position, int pointerId)
{
    Input::Enqueue(InputEvent::Move(position, pointerId));
}

void InputInjector::Release(Vector2 position, int pointerId)
{
    Input::Enqueue(InputEvent::Up(position, pointerId));
}

void InputInjector::Click(Vector2 position, int pointerId)
{
    Press(position, pointerId);
    Release(position, pointerId);
}

void InputInjector::Drag(Vector2 from, Vector2 to, int steps, int pointerId)
{
    steps = std::max(1, steps);
    Press(from, pointerId);
    for (int i = 1; i <= steps; ++i)
        Move(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
    Release(to, pointerId);
}

void InputInjector::Pinch(Vector2 centre, float fromDistance, float toDistance, int steps, int firstFinger)
{
    steps = std::max(1, steps);
    const int second = firstFinger + 1;
    auto place = [&](float distance, int finger) {
        return centre + Vector2(finger == firstFinger ? -distance / 2 : distance / 2, 0);
    };
    Press(place(fromDistance, firstFinger), firstFinger);
    Press(place(fromDistance, second), second);
    for (int i = 1; i <= steps; ++i) {
        const float distance = fromDistance + (toDistance - fromDistance) * static_cast<float>(i) / static_cast<float>(steps);
        Move(place(distance, firstFinger), firstFinger);
        Move(place(distance, second), second);
    }
    Release(place(toDistance, firstFinger), firstFinger);
    Release(place(toDistance, second), second);
}

void InputInjector::Scroll(Vector2 position, Vector2 delta)
{
    Input::Enqueue(InputEvent::Scroll(position, delta));
}

void InputInjector::Type(const std::string& text)
{
    Input::Enqueue(InputEvent::Text(text));
}

void InputInjector::Key(int key)
{
    Input::Enqueue(InputEvent::Key(InputEventType::KeyDown, key));
    Input::Enqueue(InputEvent::Key(InputEventType::KeyUp, key));
}

} // namespace engine
