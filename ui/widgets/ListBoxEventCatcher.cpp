/*
 * Passes the pointer events of a row on to the list box it is wired to. The weak reference is
 * looked up on every event, so a row whose list box is unset or gone ignores the input. Presses
 * and drag moves go on with their event data, while the start and end of a drag become one
 * dragging flag.
 */
#include "ui/widgets/ListBoxEventCatcher.h"

#include "ui/widgets/ListBox.h"

namespace scene::ui {

void ListBoxEventCatcher::OnPointerDown(engine::PointerEventData& eventData)
{
    if (ListBox* target = listBox.Get())
        target->OnPointerDown(eventData);
}

void ListBoxEventCatcher::OnPointerUp(engine::PointerEventData& eventData)
{
    if (ListBox* target = listBox.Get())
        target->OnPointerUp(eventData);
}

void ListBoxEventCatcher::OnBeginDrag(engine::PointerEventData&)
{
    if (ListBox* target = listBox.Get())
        target->SetDragging(true);
}

void ListBoxEventCatcher::OnDrag(engine::PointerEventData& eventData)
{
    if (ListBox* target = listBox.Get())
        target->OnDrag(eventData);
}

void ListBoxEventCatcher::OnEndDrag(engine::PointerEventData&)
{
    if (ListBox* target = listBox.Get())
        target->SetDragging(false);
}

} // namespace scene::ui
