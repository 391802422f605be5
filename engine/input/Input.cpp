/*
 * Buffers input events and later replays them to subscribers, updating the polled state just
 * before each one goes out. The queue, that state and the event itself are function-local statics,
 * created on first use.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

Input::Data& Input::State()
{
    static Data data;
    return data;
}

Event<const InputEvent&>& Input::Events()
{
    static Event<const InputEvent&> events("input");
    return events;
}

void Input::Enqueue(InputEvent event)
{
    State().queue.push_back(std::move(event));
}

void Input::DispatchQueued()
{
    std::vector<InputEvent> batch;
    // Emptying the queue first lets handlers enqueue without invalidating the loop below.
    batch.swap(State().queue);
    for (const InputEvent& event : batch) {
        // Runs before the handlers so that they poll up-to-date state: during a PointerUp,
        // IsPointerDown is already false for that pointer.
        Track(event);
        Events().Emit(event);
    }
}

void Input::Track(const InputEvent& event)
{
    Data& data = State();
    switch (event.type) {
    case InputEventType::PointerDown:
        data.down[event.pointerId] = event.position;
        data.mousePosition = event.position;
        break;
    case InputEventType::PointerUp:
        data.down.erase(event.pointerId);
        data.mousePosition = event.position;
        break;
    case InputEventType::PointerMove:
        // A hovering mouse moves without being down; adding an entry here would make it count as
        // pressed.
        if (auto it = data.down.find(event.pointerId); it != data.down.end())
            it->second = event.position;
        data.mousePosition = event.position;
        break;
    case InputEventType::Scroll:
        data.mousePosition = event.position;
        break;
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
    case InputEventType::TextInput:
        break;
    }
}

bool Input::IsPointerDown(int pointerId)
{
    return State().down.contains(pointerId);
}

int Input::TouchCount()
{
    const auto& down = State().down;
    // Mouse buttons have negative ids: with -1, 0 and 1 down the result is 2.
    return static_cast<int>(std::count_if(down.begin(), down.end(), [](const auto& entry) { return entry.first >= 0; }));
}

void Input::Clear()
{
    State() = Data{};
}

} // namespace engine
