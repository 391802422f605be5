/*
 * Turns left clicks and calls of Press into click events, and drops them while the button is
 * inactive or not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button() != PointerButton::Left)
        return;
    Press();
}

} // namespace engine
