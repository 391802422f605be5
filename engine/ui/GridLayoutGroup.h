#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/scene/Vector2.h"

namespace engine {

// Children in cells of one size, filling rows (or columns) from a start corner. Without a
// constraint the number of columns is what fits the width; a fixed column or row count sets it.
class GridLayoutGroup : public ALayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { SetLayoutInput(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutInput(_spacing, spacing); }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { SetLayoutInput(_startCorner, corner); }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { SetLayoutInput(_startAxis, axis); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { SetLayoutInput(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) { SetLayoutInput(_constraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace engine
