#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls its click listeners when the player clicks it (left button or a finger) while it is
// interactable. A listener that throws is logged and the others still run.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }
    // Clicks it as the player would: nothing while it is not active or not interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UiEvent<> _onClick{"button click"};
};

} // namespace engine
