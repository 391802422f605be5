/*
 * Hands the pointer events that reach this object on to target. Each method runs the handler of
 * the same name there through ExecuteEvents. The event data goes along by reference, so what the
 * target changes in it is seen by the sender as well.
 */
#include "town/PointerRelay.h"

#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

namespace vorlApp::town {

using engine::ExecuteEvents;
using engine::PointerEventData;

void PointerRelay::OnPointerClick(PointerEventData& eventData)
{
    ExecuteEvents::Execute<engine::IPointerClickHandler>(target, "OnPointerClick",
                                                         [&](engine::IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}

// Comes before a drag has begun and need not be followed by one.
void PointerRelay::OnInitializePotentialDrag(PointerEventData& eventData)
{
    ExecuteEvents::Execute<engine::IInitializePotentialDragHandler>(
        target, "OnInitializePotentialDrag", [&](engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(eventData); });
}

// Start, movement and end are relayed one by one and belong together: without this one the target
// would get movements of a drag it never saw begin.
void PointerRelay::OnBeginDrag(PointerEventData& eventData)
{
    ExecuteEvents::Execute<engine::IBeginDragHandler>(target, "OnBeginDrag", [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

void PointerRelay::OnDrag(PointerEventData& eventData)
{
    ExecuteEvents::Execute<engine::IDragHandler>(target, "OnDrag", [&](engine::IDragHandler& h) { h.OnDrag(eventData); });
}

// Without this the target would go on treating the drag as running.
void PointerRelay::OnEndDrag(PointerEventData& eventData)
{
    ExecuteEvents::Execute<engine::IEndDragHandler>(target, "OnEndDrag", [&](engine::IEndDragHandler& h) { h.OnEndDrag(eventData); });
}

// Stands apart from the drag sequence, with no begin or end to match.
void PointerRelay::OnScroll(PointerEventData& eventData)
{
    ExecuteEvents::Execute<engine::IScrollHandler>(target, "OnScroll", [&](engine::IScrollHandler& h) { h.OnScroll(eventData); });
}

} // namespace vorlApp::town
