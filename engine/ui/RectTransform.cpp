/*
 * Keeps a UI element's rectangle and local position in step with its anchors, pivot, size delta
 * and parent rectangle. Setters store their value and call Refresh, which recomputes the cached
 * rectangle and anchor point and passes a changed rectangle down to the children. The anchored
 * position is not stored: it is the local position minus the cached anchor point, so that point
 * has to be current before a new anchored position is written. The remaining methods carry the
 * cached rectangle to world or screen space, or a screen point back, through the world matrix.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t)
{
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

} // namespace

RectTransform* RectTransform::ParentRect() const
{
    // The cast gives null both for a root and for a parent with a plain transform; callers then
    // lay out against an empty rectangle.
    return dynamic_cast<RectTransform*>(Parent());
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const
{
    // With anchors 0 and 1 and pivot 0.25, the point lies a quarter of the way across the parent:
    // x -100 and width 200 give -50.
    Vector2 anchor = Lerp2(_anchorMin, _anchorMax, _pivot);
    return {parentRect.x + parentRect.width * anchor.x, parentRect.y + parentRect.height * anchor.y};
}

void RectTransform::Refresh(bool keepAnchored)
{
    const RectTransform* parent = ParentRect();
    const Rect parentRect = parent ? parent->_rect : Rect();
    // A parent 400 wide with anchors 0.25 and 0.75 spans 200; a size delta of -20 makes the width
    // 180, and pivot 0.5 puts the left edge at -90.
    const Vector2 span = Vector2::Scale(parentRect.Size(), _anchorMax - _anchorMin);
    const Vector2 size = span + _sizeDelta;
    const Rect rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
    const Vector2 reference = AnchorReference(parentRect);
    const bool rectChanged = !(rect == _rect);
    if (rectChanged || !(reference == _anchorReference))
        MarkChanged();
    // Needs the old anchor point, so it runs before the field is overwritten. If the point moves
    // from 0 to 50, local x goes from 10 to 60 and the anchored x stays 10.
    if (keepAnchored && !(reference == _anchorReference)) {
        Vector3 local = LocalPosition();
        local.x += reference.x - _anchorReference.x;
        local.y += reference.y - _anchorReference.y;
        SetLocalPosition(local);
    }
    _anchorReference = reference;
    _rect = rect;
    // Children measure only from this rectangle, so a moved anchor point alone doesn't concern
    // them. The new rectangle is stored first because they read it from here.
    if (rectChanged)
        RefreshChildren();
}

void RectTransform::RefreshChildren()
{
    // A child with a plain transform ends the descent: rectangles below it have no parent
    // rectangle to follow.
    for (GameObject& child : GetGameObject().Children())
        if (auto* rect = dynamic_cast<RectTransform*>(&child.GetTransform()))
            rect->Refresh();
}

void RectTransform::OnTransformParentChanged(bool worldPositionStays)
{
    // When the world position stays, the local position is left alone and the anchored position
    // becomes whatever separates it from the new anchor point.
    Refresh(!worldPositionStays);
    // Children placed before this became a layout rectangle measured from an empty one.
    RefreshChildren();
}

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    if (anchor == _anchorMin)
        return;
    _anchorMin = anchor;
    MarkChanged();
    Refresh();
}

void RectTransform::SetAnchorMax(Vector2 anchor)
{
    if (anchor == _anchorMax)
        return;
    _anchorMax = anchor;
    MarkChanged();
    Refresh();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    if (!(min == _anchorMin) || !(max == _anchorMax))
        MarkChanged();
    // Both anchors are in place before the one Refresh, so children never get laid out against a
    // size made from one old and one new anchor.
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    if (pivot == _pivot)
        return;
    // With the anchors apart, the pivot also picks a different anchor point, and Refresh then
    // shifts the local position as well.
    _pivot = pivot;
    MarkChanged();
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    if (sizeDelta == _sizeDelta)
        return;
    _sizeDelta = sizeDelta;
    MarkChanged();
    Refresh();
}

Vector2 RectTransform::AnchoredPosition() const
{
    Vector3 local = LocalPosition();
    return {local.x - _anchorReference.x, local.y - _anchorReference.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Vector3 local = LocalPosition();
    SetLocalPosition({_anchorReference.x + position.x, _anchorReference.y + position.y, local.z});
}

Vector2 RectTransform::OffsetMin() const
{
    // The anchored position is where the pivot sits, so the corner lies the pivot's share of the
    // size delta before it: 10 - 100 * 0.5 = -40.
    return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    Vector2 change = offset - OffsetMin();
    Vector2 anchored = AnchoredPosition();
    _sizeDelta = _sizeDelta - change;
    MarkChanged();
    Refresh();
    // Moves the pivot by just enough to hold the opposite corner. Raising the offset from -40 to
    // -20 with pivot 0.5 cuts the size delta from 100 to 80 and moves the anchored position from
    // 10 to 20, so the upper offset remains 60.
    SetAnchoredPosition(anchored + Vector2::Scale(change, Vector2::ONE - _pivot));
}

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::ONE - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    Vector2 change = offset - OffsetMax();
    Vector2 anchored = AnchoredPosition();
    _sizeDelta = _sizeDelta + change;
    MarkChanged();
    Refresh();
    // Here the pivot's own share of the change holds the lower corner: growing by 20 with pivot
    // 0.5 moves the anchored position by 10.
    SetAnchoredPosition(anchored + Vector2::Scale(change, _pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size)
{
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->_rect.Size() : Vector2();
    Vector2 delta = _sizeDelta;
    if (axis == RectAxis::Horizontal)
        delta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        delta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size)
{
    const bool vertical = edge == RectEdge::Bottom || edge == RectEdge::Top;
    const bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = _anchorMin;
    Vector2 max = _anchorMax;
    Vector2 delta = _sizeDelta;
    Vector2 anchored = AnchoredPosition();
    if (vertical) {
        // With both anchors on the same edge the span is zero, so the size delta is the size
        // itself.
        min.y = max.y = anchor;
        delta.y = size;
    } else {
        min.x = max.x = anchor;
        delta.x = size;
    }
    _anchorMin = min;
    _anchorMax = max;
    _sizeDelta = delta;
    MarkChanged();
    Refresh();
    const float pivot = vertical ? _pivot.y : _pivot.x;
    // The position is that of the pivot, measured from the edge. Size 100, inset 10 and pivot 0.5
    // give 60 from the left or bottom and -60 from the right or top.
    const float position = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
    if (vertical)
        anchored.y = position;
    else
        anchored.x = position;
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    const Matrix4x4 matrix = LocalToWorldMatrix();
    return {matrix.MultiplyPoint3x4({_rect.XMin(), _rect.YMin(), 0}), matrix.MultiplyPoint3x4({_rect.XMin(), _rect.YMax(), 0}),
            matrix.MultiplyPoint3x4({_rect.XMax(), _rect.YMax(), 0}), matrix.MultiplyPoint3x4({_rect.XMax(), _rect.YMin(), 0})};
}

Vector2 RectTransform::ScreenPosition() const
{
    Vector3 position = Position();
    return {position.x, position.y};
}

Rect RectTransform::ScreenRect() const
{
    return Bounds(LocalToWorldMatrix(), _rect);
}

Rect RectTransform::Bounds(const Matrix4x4& matrix, const Rect& rect)
{
    // Under rotation any corner can be the outermost, so all four are mapped: a 100 by 100 square
    // turned 45 degrees needs bounds about 141 wide.
    const Vector3 corners[4] = {matrix.MultiplyPoint3x4({rect.XMin(), rect.YMin(), 0}), matrix.MultiplyPoint3x4({rect.XMin(), rect.YMax(), 0}),
                                matrix.MultiplyPoint3x4({rect.XMax(), rect.YMax(), 0}), matrix.MultiplyPoint3x4({rect.XMax(), rect.YMin(), 0})};
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const
{
    return ScreenPointToLocal(LocalToWorldMatrix(), screenPoint);
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(const Matrix4x4& matrix, Vector2 screenPoint)
{
    // The UI plane is the local z = 0 plane; overlay canvases look at it straight on, so the
    // screen point is a world point on the plane through the rectangle's world z.
    const Vector3 origin = matrix.MultiplyPoint3x4({0, 0, 0});
    // Where the local unit axes end up, without the translation; rotation and scale are both
    // contained in them.
    const Vector3 ax = matrix.MultiplyVector({1, 0, 0});
    const Vector3 ay = matrix.MultiplyVector({0, 1, 0});
    // Solve origin.xy + u * ax.xy + v * ay.xy = point for (u, v).
    const float det = ax.x * ay.y - ax.y * ay.x;
    // The determinant is the area a local unit square covers on screen. Near zero, as with a zero
    // scale or a plane seen edge-on, the division below would have no usable result.
    if (std::fabs(det) < 1e-12f)
        return std::nullopt;
    const float px = screenPoint.x - origin.x;
    const float py = screenPoint.y - origin.y;
    // With scale 2, no rotation and origin (100, 50), the point (120, 70) has px = py = 20 and
    // determinant 4, which gives (10, 10).
    return Vector2((px * ay.y - py * ay.x) / det, (ax.x * py - ax.y * px) / det);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    auto local = ScreenPointToLocalPoint(screenPoint);
    return local && _rect.Contains(*local);
}

} // namespace engine
