#pragma once
// Children in a grid of `cellSize` cells, `spacing` apart, filled from
// `startCorner` along `startAxis`. The number of columns (or rows) is fixed
// by `constraint`, or as many as fit the rect when Flexible.
#include "platform/engine/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    float PreferredSize(int axis) const override;

    // Columns and rows for `count` children in the current rect.
    void GridShape(int count, int& columns, int& rows) const;
};

}  // namespace engine::ui
