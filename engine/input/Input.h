#pragma once

#include "engine/event/Event.h"
#include "engine/input/InputEvent.h"

#include <map>
#include <vector>

namespace engine {

// The process's input: a window backend or a test injector queues events, the runtime hands them
// out in its input phase (before any Update), in the order they came, through Events(). Also keeps
// the state code polls: where the mouse is and which pointers are down. Main thread only.
class Input {
public:
    static void Enqueue(InputEvent event);
    // The input phase: every event queued so far, in order. Events queued by a handler wait for the
    // next frame.
    static void DispatchQueued();
    static Event<const InputEvent&>& Events();

    // The last position of the mouse (or of the last pointer that moved).
    static Vector2 MousePosition() { return State().mousePosition; }
    static bool IsPointerDown(int pointerId);
    // Fingers on the screen (pointer ids 0 and above).
    static int TouchCount();
    static std::size_t QueuedCount() { return State().queue.size(); }
    // Forgets the queue and the state (tests, and a window that lost its focus). Subscriptions stay.
    static void Clear();

private:
    struct Data {
        std::vector<InputEvent> queue;
        std::map<int, Vector2> down;
        Vector2 mousePosition;
    };
    static Data& State();
    static void Track(const InputEvent& event);
};

} // namespace engine
