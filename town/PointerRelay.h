#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
}

namespace vorlApp::town {

// Hands the taps, drags and wheel turns that reach its object (or a child without handlers of its
// own) on to the handlers of another object. The town's buildings and icons are not children of the
// surface that pans and zooms the camera, which the intro hides on its own; a gesture that starts on
// them must still reach it, with the tapped object as the one hit.
class PointerRelay : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IScrollHandler {
public:
    engine::GameObject* target = nullptr;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;
};

} // namespace vorlApp::town
