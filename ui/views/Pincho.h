#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "ui/views/IPinchAndDragHandler.h"

namespace scene {

// Turns the event system's one-pointer drags on its object into one-finger drags or two-finger
// pinches for the camera that handles them. A second finger ends the first finger's drag and
// begins a pinch; lifting either finger ends the pinch and the finger that stays down goes on as
// a drag (its later events count as the first pointer's); a third finger is ignored. A pointer
// that lost its drag receiver without an end-drag reaching this component (a handler refused the
// drag, the input forgot the pointer) is ended as if it had been lifted.
//
// The handler is the component given at construction; it must implement IPinchAndDragHandler
// ("pinchAndDragHandler is null" when it does not: the object then takes no gestures). Each
// call into the handler is guarded on its own, so a handler that throws cannot leave the pointers
// half-tracked.
class Pincho final : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    explicit Pincho(engine::Component* pinchAndDragHandler) : PinchAndDragHandler(pinchAndDragHandler) {}

    const engine::WeakRef<engine::Component> PinchAndDragHandler;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    bool IsPinching() const { return _pinching; }
    // The tracked pointers. Not -1 for none, as the event system numbers the left mouse button -1.
    std::optional<int> FirstPointerId() const { return _pointerId1; }
    std::optional<int> SecondPointerId() const { return _pointerId2; }

protected:
    void Awake() override;

private:
    using Pointer = std::shared_ptr<engine::PointerEventData>;

    void EndPointer(const Pointer& e);
    void EndPinch(const Pointer& other);
    void EndSilentlyEndedPointers(const Pointer& e);
    template<class Call>
    void Tell(const char* what, Call&& call);

    engine::WeakRef<IPinchAndDragHandler> _pinchAndDragHandler;
    std::optional<int> _pointerId1;
    std::optional<int> _pointerId2;
    bool _pinching = false;
    Pointer _p1;
    Pointer _p2;
};

} // namespace scene
