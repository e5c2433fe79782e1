/*
 * Works out a grid's columns and rows, then places each child by its index. Arrange takes the
 * shape from GridShape and aligns the block of cells inside the rect, while PreferredSize reports
 * the size such a grid would want.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace engine::ui {

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    const int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        // Rounds up so a partly filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
        // rows.
        rows = std::max(1, (count + columns - 1) / columns);
        return;
    }
    if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = std::max(1, (count + rows - 1) / rows);
        return;
    }
    const Rect r = transform()->rect();
    if (startAxis == Axis::Horizontal) {
        const float width = r.width - padding.left - padding.right;
        // The last cell needs no gap after it, so one spacing is added before dividing: width 320
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding error
        // from losing a column that fits exactly.
        columns =
            std::max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = std::max(1, (count + columns - 1) / columns);
    } else {
        const float height = r.height - padding.top - padding.bottom;
        rows =
            std::max(1, int(std::floor((height + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
        columns = std::max(1, (count + rows - 1) / rows);
    }
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int count = int(LayoutChildren().size());
    int columns = 1, rows = 1;
    if (constraint == Constraint::Flexible) {
        // A flexible grid ignores the current rect here, since that rect may itself be sized from
        // this result. It aims for a near square: 5 children give 3 columns and 2 rows when filled
        // horizontally.
        columns = rows = std::max(1, int(std::ceil(std::sqrt(float(count)))));
        if (startAxis == Axis::Horizontal)
            rows = std::max(1, (count + columns - 1) / columns);
        else
            columns = std::max(1, (count + rows - 1) / rows);
    } else {
        GridShape(count, columns, rows);
    }
    if (axis == 0) {
        return padding.left + padding.right + columns * cellSize.x + (columns - 1) * spacing.x;
    }
    return padding.top + padding.bottom + rows * cellSize.y + (rows - 1) * spacing.y;
}

void GridLayoutGroup::Arrange() {
    const std::vector<Transform*> children = LayoutChildren();
    if (children.empty()) return;
    int columns = 1, rows = 1;
    GridShape(int(children.size()), columns, rows);
    // Two children in a grid with room for five columns are aligned as a block two wide, not five.
    const int usedColumns = std::min(columns, int(children.size()));
    const int usedRows = std::min(rows, int(children.size()));
    const float usedWidth = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float usedHeight = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    const float startX = AlignedStart(0, usedWidth);
    const float startY = AlignedStart(1, usedHeight);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (size_t i = 0; i < children.size(); ++i) {
        // With 3 per line, child 5 lands in column 2, row 1 when filling horizontally, and in
        // column 1, row 2 when filling vertically.
        int column = startAxis == Axis::Horizontal ? int(i) % columns : int(i) / rows;
        int row = startAxis == Axis::Horizontal ? int(i) / columns : int(i) % rows;
        // Mirrors within the used columns, so the block stays where alignment put it: with 3 used,
        // column 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(children[i], 0, startX + column * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(children[i], 1, startY + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace engine::ui
