/*
 * Keeps a value within a range and converts between it, a fraction of the range and a position on
 * the track. Pointer input becomes a fraction in UpdateDrag, then a value through
 * SetNormalizedValue, and ends in Set, which stores it, redraws and notifies. UpdateVisuals goes
 * the other way, from value to fraction to the anchors of the fill and handle.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Mathf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

#include <cmath>

namespace engine {

void Slider::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

// The bounds are sorted first, so a minimum above the maximum still gives a valid clamp. In a
// range of 0 to 10 with whole numbers, 7.6 becomes 8.
float Slider::Clamped(float value) const
{
    const float low = std::fmin(_minValue, _maxValue);
    const float high = std::fmax(_minValue, _maxValue);
    value = Mathf::Clamp(value, low, high);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetMinValue(float value)
{
    _minValue = value;
    Set(_value, true);
    // Set returns early if the value still fits, yet its fraction has changed: 5 in 0 to 10 sits
    // at 0.5, but in 4 to 10 at about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole)
{
    _wholeNumbers = whole;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetValue(float value)
{
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

void Slider::Set(float value, bool notify)
{
    const float clamped = Clamped(value);
    // Compared after clamping, so dragging on past an end does not notify again.
    if (clamped == _value)
        return;
    // Stored and drawn before the listeners run, so they read the new value from the slider.
    _value = clamped;
    UpdateVisuals();
    if (notify)
        _onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const
{
    // An empty range has no meaningful fraction; 0 puts the fill and handle at the start.
    if (Mathf::Approximately(_minValue, _maxValue))
        return 0;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value)
{
    // Goes through SetValue, so rounding applies: 0.33 of 0 to 10 with whole numbers gives 3.3,
    // then 3.
    SetValue(Mathf::Lerp(_minValue, _maxValue, value));
}

void Slider::SetDirection(Direction direction)
{
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    _fillRect = WeakRef<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    _handleRect = WeakRef<RectTransform>(rect);
    UpdateVisuals();
}

Color Slider::FillColor() const
{
    RectTransform* fill = _fillRect.Get();
    const Graphic* graphic = fill ? fill->GetGameObject().GetComponent<Graphic>() : nullptr;
    return graphic ? graphic->GetColor() : Color::WHITE;
}

void Slider::SetFillColor(Color color)
{
    RectTransform* fill = _fillRect.Get();
    if (Graphic* graphic = fill ? fill->GetGameObject().GetComponent<Graphic>() : nullptr)
        graphic->SetColor(color);
}

// At a fraction of 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. The handle gets both
// anchors at one point along the axis, 0.3 or 0.7, and stretches across the other axis.
void Slider::UpdateVisuals()
{
    const int axis = Axis();
    const float normalized = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 min = Vector2::ZERO;
        Vector2 max = Vector2::ONE;
        if (Reversed())
            (axis == 0 ? min.x : min.y) = 1 - normalized;
        else
            (axis == 0 ? max.x : max.y) = normalized;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 min = Vector2::ZERO;
        Vector2 max = Vector2::ONE;
        const float at = Reversed() ? 1 - normalized : normalized;
        (axis == 0 ? min.x : min.y) = at;
        (axis == 0 ? max.x : max.y) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The track is the area the fill (or else the handle) moves in: its parent's rectangle.
    RectTransform* track = nullptr;
    if (RectTransform* fill = _fillRect.Get())
        track = fill->ParentRect();
    if (!track)
        if (RectTransform* handle = _handleRect.Get())
            track = handle->ParentRect();
    if (!track)
        track = dynamic_cast<RectTransform*>(&GetTransform());
    if (!track)
        return;
    const auto local = track->ScreenPointToLocalPoint(eventData.position);
    if (!local)
        return;
    const Rect rect = track->GetRect();
    const int axis = Axis();
    const float size = axis == 0 ? rect.width : rect.height;
    // A track without length would divide by zero, so the value is left as it is.
    if (size <= 0)
        return;
    // Subtracting the rectangle's corner measures from the track's edge: 50 units into a track of
    // 200 is 0.25, or 0.75 when reversed.
    float normalized = Mathf::Clamp01(((axis == 0 ? local->x - rect.x : local->y - rect.y)) / size);
    if (Reversed())
        normalized = 1 - normalized;
    SetNormalizedValue(normalized);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    // Runs before the check, so selection and the pressed state are handled by the base even when
    // the slider ignores the press.
    Selectable::OnPointerDown(eventData);
    if (!TakesPointer(eventData))
        return;
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (!TakesPointer(eventData))
        return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    eventData.useDragThreshold = false;
}

} // namespace engine
