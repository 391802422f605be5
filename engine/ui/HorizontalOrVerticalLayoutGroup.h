#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children in a row or a column, spacing apart. Along the row, children get sizes
// between their minimum and preferred sizes as the space allows, and share what is left by their
// flexible sizes; across it they fill the space up to what they allow. childControl off leaves a
// child's size as it is; childForceExpand counts every child as at least 1 flexible.
class AHorizontalOrVerticalLayoutGroup : public ALayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutInput(_spacing, spacing); }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) { SetLayoutInput(_childForceExpandWidth, expand); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) { SetLayoutInput(_childForceExpandHeight, expand); }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool control) { SetLayoutInput(_childControlWidth, control); }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool control) { SetLayoutInput(_childControlHeight, control); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    float _spacing = 0;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
};

} // namespace engine
