#pragma once

#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A scroll position in [0, 1] with a handle whose length is the visible fraction (size). Dragging
// the handle moves the value; a press on the track beside the handle moves it by one handle
// length towards the press. With numberOfSteps above 1 the value snaps to that many steps.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = SlideDirection;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return _size; }
    // Clamped to [0, 1].
    void SetSize(float size);
    int NumberOfSteps() const { return _numberOfSteps; }
    void SetNumberOfSteps(int steps);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    RectTransform* Track() const;
    // The pointer along the track, 0 at its start and 1 at its end, less the handle's length.
    float PointerValue(Vector2 screenPoint, float grabOffset) const;
    int Axis() const { return SlideAxis(_direction); }
    bool Reversed() const { return SlideReversed(_direction); }

    float _value = 0;
    float _size = 0.2f;
    int _numberOfSteps = 0;
    Direction _direction = Direction::LeftToRight;
    WeakRef<RectTransform> _handleRect;
    // Where in the handle the drag took it, in track units from the handle's centre.
    float _grabOffset = 0;
    UiEvent<float> _onValueChanged{"scrollbar value changed"};
};

} // namespace engine
