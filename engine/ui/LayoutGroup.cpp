#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

RectTransform& ALayoutGroup::OwnRect() const
{
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform()))
        return *rect;
    return GetGameObject().AddComponent<RectTransform>();
}

void ALayoutGroup::CalculateLayoutInputHorizontal()
{
    _rectChildren.clear();
    for (GameObject& child : GetGameObject().Children()) {
        if (!child.ActiveInHierarchy())
            continue;
        auto* rect = dynamic_cast<RectTransform*>(&child.GetTransform());
        if (rect && !LayoutUtility::IgnoresLayout(*rect))
            _rectChildren.push_back(rect);
    }
}

void ALayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float ALayoutGroup::AlignmentOnAxis(int axis) const
{
    const int alignment = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

float ALayoutGroup::StartOffset(int axis, float requiredSpace) const
{
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float available = Along(OwnRect().Size(), axis) - padding;
    const float surplus = available - requiredSpace;
    const float start = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    return start + surplus * AlignmentOnAxis(axis);
}

void ALayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size)
{
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 sizeDelta = child.SizeDelta();
    if (size >= 0) {
        (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
        child.SetSizeDelta(sizeDelta);
    } else {
        size = Along(child.Size(), axis);
    }
    Vector2 anchored = child.AnchoredPosition();
    if (axis == 0)
        anchored.x = pos + size * child.Pivot().x;
    else
        anchored.y = -pos - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

} // namespace engine
