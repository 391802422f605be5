/*
 * Scrolls a content rectangle behind a viewport in response to dragging, the wheel, scrollbars and
 * leftover velocity. UpdateBounds measures both rectangles in the viewport's local space, and the
 * offset and normalized position calculations read those shared bounds, so it has to run after a
 * move and before they are used. The event handlers move the content at once. LateUpdate then
 * springs it back or lets it coast, derives the velocity from an ongoing drag, and reports a
 * changed position or size to the scrollbars and listeners.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/Mathf.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Gives write access to one component, so the per-axis loops need their arithmetic only once. Axis
// 0 is x; any other value means y.
float& On(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

float At(Vector2 v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

} // namespace

ScrollRect::~ScrollRect()
{
    // The listeners capture this object, so they must be gone from the scrollbars before it is.
    ForgetScrollbar(_horizontalScrollbar.Get(), _horizontalListener);
    ForgetScrollbar(_verticalScrollbar.Get(), _verticalListener);
}

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* viewport = _viewport.Get())
        return viewport;
    // Without a viewport of its own the object's rectangle serves; the result is null if the
    // object has only a plain transform.
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Scrollbar* ScrollRect::HorizontalScrollbar() const
{
    return _horizontalScrollbar.Get();
}

Scrollbar* ScrollRect::VerticalScrollbar() const
{
    return _verticalScrollbar.Get();
}

void ScrollRect::ForgetScrollbar(Scrollbar* scrollbar, std::uint64_t& listener)
{
    // An id of 0 means not listening. It is reset through the reference, so forgetting twice does
    // no harm.
    if (scrollbar && listener)
        scrollbar->OnValueChanged().RemoveListener(listener);
    listener = 0;
}

void ScrollRect::ListenToScrollbar(Scrollbar* scrollbar, std::uint64_t& listener, int axis)
{
    if (scrollbar)
        listener = scrollbar->OnValueChanged().AddListener([this, axis](float value) { SetNormalizedPositionOnAxis(value, axis); });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar)
{
    // Has to come first: the reference and the id needed to remove the old listener are
    // overwritten below.
    ForgetScrollbar(_horizontalScrollbar.Get(), _horizontalListener);
    _horizontalScrollbar = WeakRef<Scrollbar>(scrollbar);
    ListenToScrollbar(scrollbar, _horizontalListener, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar)
{
    ForgetScrollbar(_verticalScrollbar.Get(), _verticalListener);
    _verticalScrollbar = WeakRef<Scrollbar>(scrollbar);
    ListenToScrollbar(scrollbar, _verticalListener, 1);
}

void ScrollRect::OnEnable()
{
    // Makes the next LateUpdate report afresh and keeps a drag's velocity from being measured
    // against a position from before the object was disabled.
    _hasPrevious = false;
}

void ScrollRect::OnDisable()
{
    // Later drag events of the same pointer are ignored until a new OnBeginDrag.
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

void ScrollRect::UpdateBounds() const
{
    RectTransform* viewport = Viewport();
    RectTransform* content = _content.Get();
    if (!viewport) {
        _viewBounds = {};
        _contentBounds = {};
        return;
    }
    const Rect view = viewport->GetRect();
    _viewBounds = {{view.XMin(), view.YMin()}, {view.XMax(), view.YMax()}};
    if (!content) {
        // Equal bounds leave nothing hidden and no offset to correct.
        _contentBounds = _viewBounds;
        return;
    }
    // Takes content-local points to world space and from there into the viewport's local space,
    // where the two rectangles can be compared directly.
    const Matrix4x4 toView = viewport->WorldToLocalMatrix() * content->LocalToWorldMatrix();
    const Rect rect = content->GetRect();
    Vector2 min{INFINITY, INFINITY};
    Vector2 max{-INFINITY, -INFINITY};
    for (Vector2 corner : {Vector2(rect.XMin(), rect.YMin()), Vector2(rect.XMin(), rect.YMax()), Vector2(rect.XMax(), rect.YMax()),
                           Vector2(rect.XMax(), rect.YMin())}) {
        const Vector3 p = toView.MultiplyPoint3x4({corner.x, corner.y, 0});
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around the content's pivot.
    const Vector2 excess = _viewBounds.Size() - (max - min);
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (At(excess, axis) > 0) {
            // In a view 300 high, content 100 high with pivot 1 has an excess of 200, all of it
            // added below, so resting content lines up with the top of the view. Pivot 0.5 would
            // add 100 on each side.
            On(min, axis) -= At(excess, axis) * At(pivot, axis);
            On(max, axis) += At(excess, axis) * (1 - At(pivot, axis));
        }
    _contentBounds = {min, max};
}

// Returns the correction that brings the content back over the view once it has moved by delta;
// zero means no gap. UpdateBounds makes the content at least as large as the view, so a gap can
// open on only one side of an axis.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted)
        return offset;
    Vector2 min = _contentBounds.min;
    Vector2 max = _contentBounds.max;
    if (_horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = _viewBounds.max.x - max.x;
        const float minOffset = _viewBounds.min.x - min.x;
        // For a view from 0 to 100 and content from 0 to 300, a delta of 20 leaves a gap on the
        // left and gives -20. The small tolerance keeps rounding from counting as a gap.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (_vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = _viewBounds.max.y - max.y;
        const float minOffset = _viewBounds.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Grows ever more slowly and stays below the view size: a pull of 100 in a view of 100 gives
    // about 35, a pull of 200 about 52.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    const Vector2 current = content->AnchoredPosition();
    // An axis that doesn't scroll keeps its current position, whatever the caller worked out for
    // it.
    if (!_horizontal)
        position.x = current.x;
    if (!_vertical)
        position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // Pressing stops coasting content at once, before any drag has begun. Touches count as the
    // left button too.
    if (eventData.Button() == PointerButton::Left)
        _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    RectTransform* viewport = Viewport();
    RectTransform* content = _content.Get();
    if (eventData.Button() != PointerButton::Left || !IsActiveAndEnabled() || !viewport || !content)
        return;
    UpdateBounds();
    const auto local = viewport->ScreenPointToLocalPoint(eventData.position);
    if (!local)
        return;
    // OnDrag works from this pair of starting points rather than from step to step, so corrections
    // at the edge don't add up over the drag.
    _pointerStartLocal = *local;
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    RectTransform* viewport = Viewport();
    RectTransform* content = _content.Get();
    if (!_dragging || eventData.Button() != PointerButton::Left || !IsActiveAndEnabled() || !viewport || !content)
        return;
    const auto local = viewport->ScreenPointToLocalPoint(eventData.position);
    if (!local)
        return;
    UpdateBounds();
    Vector2 position = _contentStartPosition + (*local - _pointerStartLocal);
    // The bounds describe the content where it is now, so the offset is asked for the move from
    // there, not from the drag's start.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0)
                On(position, axis) -= RubberDelta(At(offset, axis), At(_viewBounds.Size(), axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    // The velocity is kept, and LateUpdate carries the movement on from it.
    if (eventData.Button() == PointerButton::Left)
        _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    RectTransform* content = _content.Get();
    if (!IsActiveAndEnabled() || !content)
        return;
    UpdateBounds();
    // The wheel turned up shows what is above: the content moves down.
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    // With a single scrolling axis the stronger wheel direction drives it, so a sideways wheel can
    // still scroll a vertical list.
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    if (eventData.IsScrolling())
        _scrolling = true;
    Vector2 position = content->AnchoredPosition() + delta * _scrollSensitivity;
    // Only clamped content is held at the edge here. Elastic content may go past it and is pulled
    // back in LateUpdate.
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    Runtime* runtime = Runtime::TryCurrent();
    // Without a runtime no time passes: nothing moves, but changes are still reported below.
    const float dt = runtime ? static_cast<float>(runtime->UnscaledDeltaTime()) : 0;
    UpdateBounds();
    const Vector2 offset = CalculateOffset({});
    if (dt > 0 && !_dragging && (offset != Vector2::ZERO || _velocity != Vector2::ZERO)) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(_velocity, axis);
                // While the wheel is turning the spring is three times slower, so it works less
                // against the scrolling.
                const float smoothTime = _scrolling ? _elasticity * 3 : _elasticity;
                On(position, axis) = Mathf::SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, smoothTime, dt);
                // Speeds below one unit per second are cut to zero; otherwise the motion would
                // fade without quite ending.
                if (std::fabs(speed) < 1)
                    speed = 0;
                On(_velocity, axis) = speed;
            } else if (_inertia) {
                // The rate is the share of velocity left after a second, so the decay doesn't
                // depend on the frame rate. At a rate of 0.25, a velocity of 400 is 200 after half
                // a second.
                On(_velocity, axis) *= std::pow(_decelerationRate, dt);
                if (std::fabs(At(_velocity, axis)) < 1)
                    On(_velocity, axis) = 0;
                On(position, axis) += At(_velocity, axis) * dt;
            } else {
                On(_velocity, axis) = 0;
            }
        }
        if (_movementType == MovementType::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0 && _hasPrevious) {
        const Vector2 newVelocity = (content->AnchoredPosition() - _prevPosition) / dt;
        // Blending evens out jerky pointer steps: 10 units in 0.02 s is 500 per second, of which a
        // fifth is taken on in that frame. Holding still draws the velocity towards zero, so a
        // pause before release leaves little to coast on.
        _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10);
    }
    // The previous position is replaced only in here, after the velocity above has used it.
    if (!_hasPrevious || !(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
        content->AnchoredPosition() != _prevPosition) {
        UpdateScrollbars(offset);
        _onValueChanged.Invoke(NormalizedPosition());
        // Read again after the listeners have run, so a move they make through
        // SetNormalizedPosition is already taken as seen and isn't reported again next frame.
        _prevPosition = content->AnchoredPosition();
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _hasPrevious = true;
    }
    _scrolling = false;
}

void ScrollRect::UpdateScrollbars(Vector2 offset)
{
    if (Scrollbar* bar = _horizontalScrollbar.Get()) {
        // The handle shows the visible share of the content and shrinks while it is overstretched:
        // view 100 and content 400 give 0.25, or 0.2 with an offset of 20.
        const float size = _contentBounds.Size().x > 0
                               ? Mathf::Clamp01((_viewBounds.Size().x - std::fabs(offset.x)) / _contentBounds.Size().x)
                               : 1.0f;
        bar->SetSize(size);
        // A notification would come back through this object's own listener, which could move the
        // content and stop its velocity.
        bar->SetValueWithoutNotify(HorizontalNormalizedPosition());
    }
    if (Scrollbar* bar = _verticalScrollbar.Get()) {
        const float size = _contentBounds.Size().y > 0
                               ? Mathf::Clamp01((_viewBounds.Size().y - std::fabs(offset.y)) / _contentBounds.Size().y)
                               : 1.0f;
        bar->SetSize(size);
        bar->SetValueWithoutNotify(VerticalNormalizedPosition());
    }
}

float ScrollRect::HorizontalNormalizedPosition() const
{
    UpdateBounds();
    const float hidden = _contentBounds.Size().x - _viewBounds.Size().x;
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0)
        return _viewBounds.min.x > _contentBounds.min.x ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 hides 200, giving 0.25. Overstretched
    // content gives values outside 0 to 1.
    return (_viewBounds.min.x - _contentBounds.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const
{
    UpdateBounds();
    const float hidden = _contentBounds.Size().y - _viewBounds.Size().y;
    if (hidden <= 0)
        return _viewBounds.min.y > _contentBounds.min.y ? 1.0f : 0.0f;
    // 0 means the bottom edges meet and 1 the top edges, so a list shown from its start at the top
    // reads 1.
    return (_viewBounds.min.y - _contentBounds.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis)
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    UpdateBounds();
    const float hidden = At(_contentBounds.Size(), axis) - At(_viewBounds.Size(), axis);
    // The normalized position solved for the content's lower edge: with the view starting at 0,
    // 200 hidden and a value of 0.25, that edge belongs at -50. The value isn't limited to 0 to 1
    // here.
    const float targetMin = At(_viewBounds.min, axis) - value * hidden;
    const float move = targetMin - At(_contentBounds.min, axis);
    // Tiny differences are ignored, so setting the position it already has doesn't stop the
    // content from coasting.
    if (std::fabs(move) > 0.01f) {
        Vector2 anchored = content->AnchoredPosition();
        On(anchored, axis) += move;
        content->SetAnchoredPosition(anchored);
        // Leftover velocity would carry the content away from the place just set.
        On(_velocity, axis) = 0;
        UpdateBounds();
    }
}

} // namespace engine
