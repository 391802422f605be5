/*
 * Runs the shared row-or-column layout as a column: axis 0 is horizontal, axis 1 vertical, and
 * true is passed for both.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children in a column from the top.
class VerticalLayoutGroup : public AHorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override
    {
        // The base class's own pass runs before the sizes along the axis are worked out.
        ALayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

} // namespace engine
