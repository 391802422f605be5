#pragma once

namespace engine {
struct PointerEventData;
}

namespace scene {

class PinchEventData;

// What the town and map cameras receive from Pincho: one-finger drags and two-finger pinches.
class IPinchAndDragHandler {
public:
    virtual ~IPinchAndDragHandler() = default;

    virtual void OnBeginPinch(PinchEventData& eventData) = 0;
    virtual void OnPinch(PinchEventData& eventData) = 0;
    virtual void OnEndPinch(PinchEventData& eventData) = 0;
    // A handler may clear the event's pointerDrag to refuse the rest of the drag.
    virtual void OnBeginDrag(engine::PointerEventData& eventData) = 0;
    virtual void OnDrag(engine::PointerEventData& eventData) = 0;
    virtual void OnEndDrag(engine::PointerEventData& eventData) = 0;
};

} // namespace scene
