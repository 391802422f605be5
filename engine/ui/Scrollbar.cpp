/*
 * Turns presses and drags along a track into a value in [0, 1] and shows that value through the
 * handle's anchors. Pointer positions pass through PointerValue into Set, which limits and snaps
 * them, moves the handle and then tells the listeners. The handle's own length takes part of the
 * track, so the value spans only the remaining 1 - size. OnBeginDrag has to run before OnDrag,
 * because it records the grab offset that OnDrag subtracts.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/scene/Mathf.h"
#include "engine/ui/PointerEventData.h"

#include <cmath>

namespace engine {

void Scrollbar::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::SetValue(float value)
{
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

// The comparison comes after snapping, so a drag that stays within one step notifies nobody. With
// 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
void Scrollbar::Set(float value, bool notify)
{
    value = Mathf::Clamp01(value);
    if (_numberOfSteps > 1)
        value = std::round(value * static_cast<float>(_numberOfSteps - 1)) / static_cast<float>(_numberOfSteps - 1);
    if (value == _value)
        return;
    _value = value;
    UpdateVisuals();
    if (notify)
        _onValueChanged.Invoke(_value);
}

void Scrollbar::SetSize(float size)
{
    _size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps)
{
    // Counts of 0 and 1 both leave the value continuous, which also keeps Set from dividing by
    // zero.
    _numberOfSteps = steps < 0 ? 0 : steps;
    Set(_value, true);
}

void Scrollbar::SetDirection(Direction direction)
{
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect)
{
    _handleRect = WeakRef<RectTransform>(rect);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals()
{
    RectTransform* handle = _handleRect.Get();
    if (!handle)
        return;
    const int axis = Axis();
    // Value 0.5 with size 0.2 starts at 0.4, giving anchors 0.4 to 0.6.
    float start = _value * (1 - _size);
    if (Reversed())
        start = 1 - _size - start;
    Vector2 min = Vector2::ZERO;
    Vector2 max = Vector2::ONE;
    (axis == 0 ? min.x : min.y) = start;
    (axis == 0 ? max.x : max.y) = start + _size;
    handle->SetAnchors(min, max);
}

// The handle's anchors are fractions of its parent, so the parent is measured first.
RectTransform* Scrollbar::Track() const
{
    if (RectTransform* handle = _handleRect.Get())
        if (RectTransform* parent = handle->ParentRect())
            return parent;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

float Scrollbar::PointerValue(Vector2 screenPoint, float grabOffset) const
{
    RectTransform* track = Track();
    if (!track)
        return _value;
    const auto local = track->ScreenPointToLocalPoint(screenPoint);
    const Rect rect = track->GetRect();
    const int axis = Axis();
    const float length = axis == 0 ? rect.width : rect.height;
    const float free = length * (1 - _size);
    if (!local || free <= 0)
        return _value;
    // The inverse of UpdateVisuals: on a track of 100 with size 0.2, a pointer at 50 gives (50 -
    // 10) / 80 = 0.5. The result may leave [0, 1]; Set clamps it.
    const float along = (axis == 0 ? local->x - rect.x : local->y - rect.y) - grabOffset - length * _size / 2;
    const float value = along / free;
    return Reversed() ? 1 - value : value;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (!TakesPointer(eventData))
        return;
    RectTransform* handle = _handleRect.Get();
    if (handle && handle->ContainsScreenPoint(eventData.position))
        return;
    const float target = PointerValue(eventData.position, 0);
    const float step = _size > 0 ? _size : 0.1f;
    // The step stops at the press: from 0.2 with size 0.2, a target of 0.9 gives 0.4, but a target
    // of 0.3 gives 0.3.
    Set(target > _value ? std::fmin(_value + step, target) : std::fmax(_value - step, target), true);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData)
{
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData)
{
    // Stays 0 when the drag began beside the handle, which then centres itself on the pointer.
    _grabOffset = 0;
    RectTransform* handle = _handleRect.Get();
    RectTransform* track = Track();
    if (!handle || !track || !handle->ContainsScreenPoint(eventData.pressPosition))
        return;
    const auto pressLocal = track->ScreenPointToLocalPoint(eventData.pressPosition);
    // Both points are converted to track units before subtracting, so the handle keeps its place
    // under the pointer instead of jumping its centre there.
    const auto handleLocal = track->ScreenPointToLocalPoint(handle->ScreenRect().Center());
    if (pressLocal && handleLocal)
        _grabOffset = Axis() == 0 ? pressLocal->x - handleLocal->x : pressLocal->y - handleLocal->y;
}

void Scrollbar::OnDrag(PointerEventData& eventData)
{
    if (!TakesPointer(eventData))
        return;
    Set(PointerValue(eventData.position, _grabOffset), true);
}

} // namespace engine
