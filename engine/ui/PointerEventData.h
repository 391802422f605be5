#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/RaycastResult.h"

#include <memory>
#include <vector>

namespace engine {

enum class PointerButton { Left, Right, Middle };

// One pointer as the event system tracks it: the same object is handed to every handler of that
// pointer for as long as it is down (a mouse's for the whole run), so a handler that keeps it
// (through shared_from_this) sees where it is now and whether it still has a drag receiver.
// Handlers may clear pointerDrag to refuse the rest of a drag.
struct PointerEventData : std::enable_shared_from_this<PointerEventData> {
    int pointerId = InputEvent::MOUSE_LEFT;
    // Screen pixels from the bottom-left corner.
    Vector2 position;
    // Since the last event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    // Wheel steps of a scroll event, positive up and right.
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over (the topmost hit), and it with its ancestors that were told.
    WeakRef<GameObject> pointerEnter;
    std::vector<WeakRef<GameObject>> hovered;
    // The object that took the press (a down handler, else a click handler), the object hit, and
    // the click handler found at the press.
    WeakRef<GameObject> pointerPress;
    WeakRef<GameObject> rawPointerPress;
    WeakRef<GameObject> pointerClick;
    WeakRef<GameObject> lastPress;
    // The drag receiver: set at the press to the drag handler under the pointer; empty once the
    // pointer is released, the receiver is gone, or a handler refused the drag.
    WeakRef<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;

    PointerButton Button() const
    {
        if (pointerId == InputEvent::MOUSE_RIGHT)
            return PointerButton::Right;
        if (pointerId == InputEvent::MOUSE_MIDDLE)
            return PointerButton::Middle;
        return PointerButton::Left;
    }
    bool IsTouch() const { return pointerId >= 0; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
    GameObject* PointerDrag() const { return pointerDrag.Get(); }
    GameObject* PointerPress() const { return pointerPress.Get(); }
    GameObject* PointerEnter() const { return pointerEnter.Get(); }
};

} // namespace engine
