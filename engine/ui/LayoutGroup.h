#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Base of the layout groups: places the active children (those not asking to be left out) inside
// its rectangle less the padding, aligned by childAlignment where they do not fill it, and tells
// its own parent's layout what it needs.
class ALayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { SetLayoutInput(_padding, padding); }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { SetLayoutInput(_childAlignment, alignment); }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

protected:
    static float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
    RectTransform& OwnRect() const;
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMin(int axis) const { return _totalMin[axis]; }
    float TotalPreferred(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexible(int axis) const { return _totalFlexible[axis]; }
    // 0, 0.5 or 1: where along the axis the alignment puts what does not fill the space.
    float AlignmentOnAxis(int axis) const;
    // Where content of requiredSpace (padding left out) starts along the axis, from the left or
    // top edge.
    float StartOffset(int axis, float requiredSpace) const;
    // Anchors the child to the top-left corner and puts it at pos from the left (axis 0) or top
    // (axis 1) edge, sized when size is 0 or more.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

} // namespace engine
