#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between a minimum and a maximum, shown by a fill rectangle that grows from the start
// and a handle at the value; pressing or dragging along it sets the value. With whole numbers the
// value is rounded.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = SlideDirection;

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return _value; }
    // Clamped (and rounded with whole numbers); calls the value-changed listeners on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    // The colour of the graphic on the fill rectangle (white without one).
    Color FillColor() const;
    void SetFillColor(Color color);
    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int Axis() const { return SlideAxis(_direction); }
    bool Reversed() const { return SlideReversed(_direction); }

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Direction _direction = Direction::LeftToRight;
    WeakRef<RectTransform> _fillRect;
    WeakRef<RectTransform> _handleRect;
    UiEvent<float> _onValueChanged{"slider value changed"};
};

} // namespace engine
