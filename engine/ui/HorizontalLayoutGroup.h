/*
 * Runs the shared row-or-column code with isVertical false on both axes, so widths add up along
 * the row while the height follows the most demanding child.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children in a row from the left.
class HorizontalLayoutGroup : public AHorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override
    {
        ALayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

} // namespace engine
