#pragma once

#include "engine/scene/Rect.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Vector2.h"

#include <array>
#include <optional>

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Bottom, Top };

// The transform of a UI element: a rectangle laid out inside its parent's. Added with
// AddComponent<RectTransform>(), it replaces the plain transform.
//
// The anchors are two normalised points of the parent's rectangle; the element's corners sit at
// offsetMin from the lower-left anchor and offsetMax from the upper-right one. Equivalently the
// size is the anchors' span plus sizeDelta, and the pivot (normalised in the element's own
// rectangle) sits at anchoredPosition from the anchor point the pivot picks between the anchors.
// Local rotation, scale and z are the plain transform's; local x and y follow from the layout and
// move with it when the parent's rectangle changes. Setting the local position directly moves the
// anchored position with it.
//
// Outside an overlay canvas the parent's rectangle is an empty one at its origin. Under one, world
// units are screen pixels from the bottom-left corner (engine::Screen), so a "screen position" is
// a world position.
class RectTransform : public Transform {
public:
    RectTransform() = default;

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    // Keeps the anchored position, so the rectangle moves around its new pivot.
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Lower-left corner relative to the lower-left anchor, upper-right corner relative to the
    // upper-right anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local units, relative to the pivot.
    Rect GetRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors to one edge of the parent, inset from it, with a fixed size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Corners in world units: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The pivot's screen position (under an overlay canvas).
    Vector2 ScreenPosition() const;
    // The axis-aligned screen rectangle that holds the four corners.
    Rect ScreenRect() const;
    // The screen point in this rectangle's local units (relative to the pivot); empty when the
    // rectangle is flattened so that no point maps back.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint) const;
    // True when the screen point lies inside the rectangle, rotation and scale included.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The axis-aligned world rectangle that holds a local rectangle's corners under a matrix.
    static Rect Bounds(const Matrix4x4& localToWorld, const Rect& local);
    // The same mapping for any local-to-world matrix of the UI plane.
    static std::optional<Vector2> ScreenPointToLocal(const Matrix4x4& localToWorld, Vector2 screenPoint);

    // The parent's layout rectangle, or none when the parent is not a RectTransform.
    RectTransform* ParentRect() const;

protected:
    void OnTransformParentChanged(bool worldPositionStays) override;

private:
    // Recomputes the rectangle and the anchor point from the parent; moves the local position with
    // the anchor point when keepAnchored, and refreshes the children when anything changed.
    void Refresh(bool keepAnchored = true);
    void RefreshChildren();
    Vector2 AnchorReference(const Rect& parentRect) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    Rect _rect{-50, -50, 100, 100};
    // Where, in the parent's local units, the anchored position is measured from.
    Vector2 _anchorReference;
};

} // namespace engine
