/*
 * Reports the size a grid of equal cells needs, then places the children in it. A cell's position
 * depends on both the row and the column count, so the horizontal pass sets only anchors and
 * widths, and the vertical pass places the children on both axes. The order matters: the height
 * query of a flexible grid reads the width already given to the group.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Integer division rounded up for positive operands: 7 children in 3 columns give (7 + 2) / 3 = 3
// rows.
int CeilDiv(int a, int b)
{
    return b <= 0 ? a : (a + b - 1) / b;
}

// n cells have only n - 1 gaps, so one spacing is added to the space before dividing by cell plus
// spacing: 320 units with cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps a
// rounding error from losing a cell that fits exactly, and the result is at least 1 even when no
// cell fits.
int CellsThatFit(float space, float cell, float spacing)
{
    if (cell + spacing <= 0)
        return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    ALayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    // Without a constraint the preferred shape is near a square: 10 children ask for 4 columns,
    // and the minimum stays at 1.
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, _constraintCount);
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    // The last column has no gap after it, so one spacing comes off: 3 columns of 100 with spacing
    // 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(RectChildren().size());
    int rows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
    } else {
        const float width = OwnRect().Size().x - static_cast<float>(Padding().Horizontal());
        rows = CeilDiv(count, CellsThatFit(width, _cellSize.x, _spacing.x));
    }
    const float padding = static_cast<float>(Padding().Vertical());
    const float size = padding + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    SetLayoutInputForAxis(size, size, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    for (RectTransform* child : RectChildren()) {
        // With both anchors on one point the size delta is the child's size itself, not an
        // addition to the parent's span. The height is left for the vertical pass.
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta({_cellSize.x, child->SizeDelta().y});
    }
}

void GridLayoutGroup::SetLayoutVertical()
{
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1, which an empty group would not give.
    if (count == 0)
        return;
    const Vector2 size = OwnRect().Size();
    int columns = 1;
    int rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        columns = CellsThatFit(size.x - static_cast<float>(Padding().Horizontal()), _cellSize.x, _spacing.x);
        rows = CellsThatFit(size.y - static_cast<float>(Padding().Vertical()), _cellSize.y, _spacing.y);
    }
    // The corner's value holds two flags: odd means right, 2 or more means lower. LowerRight, 3,
    // gives 1 and 1.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis = 0;
    int actualColumns = 0;
    int actualRows = 0;
    if (_startAxis == Axis::Horizontal) {
        // Capped by the number of children so that alignment works on the cells in use: 2 children
        // where 5 columns fit make a block 2 columns wide.
        perMainAxis = std::clamp(columns, 1, count);
        actualColumns = perMainAxis;
        actualRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = std::clamp(rows, 1, count);
        actualRows = perMainAxis;
        actualColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }
    const Vector2 required{static_cast<float>(actualColumns) * _cellSize.x + static_cast<float>(actualColumns - 1) * _spacing.x,
                           static_cast<float>(actualRows) * _cellSize.y + static_cast<float>(actualRows - 1) * _spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 cells along the main axis, child 5 lands in column 2, row 1 when filling rows,
        // and in column 1, row 2 when filling columns.
        int x = _startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = _startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Starting from the right or the bottom mirrors the index: of 3 columns, column 0 becomes
        // column 2.
        if (cornerX == 1)
            x = actualColumns - 1 - x;
        if (cornerY == 1)
            y = actualRows - 1 - y;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

} // namespace engine
