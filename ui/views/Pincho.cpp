/*
 * Follows up to two pointers and tells the handler about a one-finger drag or a pinch. The begin,
 * drag and end events first update the stored ids and records, then go out through Tell. The
 * pinching flag is true exactly while a second id is stored. Begin and drag events are also the
 * moment to look for pointers that have lost their drag.
 */
#include "ui/views/Pincho.h"

#include <string>

#include "base/Errors.h"
#include "engine/platform/Log.h"
#include "engine/ui/PointerEventData.h"
#include "ui/views/PinchEventData.h"

namespace scene {

void Pincho::Awake()
{
    auto* handler = dynamic_cast<IPinchAndDragHandler*>(PinchAndDragHandler.Get());
    if (!handler)
        throw vorlApp::InvalidOperationException("pinchAndDragHandler is null");
    _pinchAndDragHandler = handler;
}

template<class Call>
void Pincho::Tell(const char* what, Call&& call)
{
    // Looked up for each call: after a failed Awake, or once the handler is gone, this is null and
    // the gesture goes nowhere.
    IPinchAndDragHandler* handler = _pinchAndDragHandler.Get();
    if (!handler)
        return;
    try {
        call(*handler);
    } catch (...) {
        engine::LogCurrentException(std::string(what) + " of " + Describe());
    }
}

void Pincho::OnBeginDrag(engine::PointerEventData& eventData)
{
    Pointer e = eventData.shared_from_this();
    if (!_pointerId1) {
        _p1 = e;
        _pointerId1 = e->pointerId;
    } else if (!_pointerId2) {
        _p2 = e;
        _pointerId2 = e->pointerId;
        _pinching = true;
        Pointer first = _p1;
        // The drag ends before the pinch begins, so the handler has one gesture open at a time.
        Tell("OnEndDrag", [&](IPinchAndDragHandler& h) { h.OnEndDrag(*first); });
        PinchEventData pinch(_p1, _p2);
        Tell("OnBeginPinch", [&](IPinchAndDragHandler& h) { h.OnBeginPinch(pinch); });
    }
    if (!_pinching)
        Tell("OnBeginDrag", [&](IPinchAndDragHandler& h) { h.OnBeginDrag(*e); });
    EndSilentlyEndedPointers(e);
}

void Pincho::OnDrag(engine::PointerEventData& eventData)
{
    Pointer e = eventData.shared_from_this();
    // An empty id equals no int, so an untracked pointer takes neither branch.
    if (e->pointerId == _pointerId1) {
        _p1 = e;
        if (_pinching) {
            PinchEventData pinch(e, _p2);
            Tell("OnPinch", [&](IPinchAndDragHandler& h) { h.OnPinch(pinch); });
        }
    } else if (e->pointerId == _pointerId2) {
        _p2 = e;
        if (_pinching) {
            PinchEventData pinch(_p1, e);
            Tell("OnPinch", [&](IPinchAndDragHandler& h) { h.OnPinch(pinch); });
        }
    }
    if (!_pinching)
        Tell("OnDrag", [&](IPinchAndDragHandler& h) { h.OnDrag(*e); });
    EndSilentlyEndedPointers(e);
}

void Pincho::OnEndDrag(engine::PointerEventData& eventData)
{
    EndPointer(eventData.shared_from_this());
}

void Pincho::EndPointer(const Pointer& e)
{
    if (e->pointerId == _pointerId1) {
        _p1 = e;
        // The second id moves up, so later events of the finger that stays down match the first
        // pointer. Outside a pinch the second id is empty, and this clears the first.
        _pointerId1 = _pointerId2;
        _pointerId2.reset();
        if (_pinching) {
            EndPinch(_p2);
            return;
        }
    } else if (e->pointerId == _pointerId2) {
        _p2 = e;
        _pointerId2.reset();
        if (_pinching) {
            EndPinch(_p1);
            return;
        }
    } else if (_pinching) {
        return;
    }
    Tell("OnEndDrag", [&](IPinchAndDragHandler& h) { h.OnEndDrag(*e); });
}

void Pincho::EndPinch(const Pointer& other)
{
    // Cleared before the handler is told, so IsPinching is already false inside both calls.
    _pinching = false;
    PinchEventData pinch(_p1, _p2);
    Tell("OnEndPinch", [&](IPinchAndDragHandler& h) { h.OnEndPinch(pinch); });
    Tell("OnBeginDrag", [&](IPinchAndDragHandler& h) { h.OnBeginDrag(*other); });
}

void Pincho::EndSilentlyEndedPointers(const Pointer& e)
{
    auto ended = [](const Pointer& p) { return p && !p->PointerDrag(); };
    if (_pinching) {
        // Both records are taken first: ending the first moves the second into its place.
        Pointer first = _p1;
        Pointer second = _p2;
        // If both are lost, this call ends the pinch and begins a drag for the second pointer, and
        // the next one ends that drag.
        if (ended(first))
            EndPointer(first);
        if (ended(second))
            EndPointer(second);
    } else if (ended(e)) {
        EndPointer(e);
    }
}

} // namespace scene
