#pragma once
// The well: 5 columns by 10 rows of cells (row 0 at the bottom), each empty
// or holding a box. Rows and columns whose numbers add up to 10 clear. One
// well per game scene, found as a world service; a scene without a well
// (the menu) has none, and its boxes are decoration.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"

namespace number_boxes {

class Boxes;

class Grid : public engine::Component {
  public:
    static constexpr int gridWeight = 5;
    static constexpr int gridHeight = 10;
    static constexpr int goaltotal = 10;

    // World positions map to cells by rounding, halves to the even number.
    static int Cell(float v) { return engine::Mathf::RoundToInt(v); }
    static bool InsideGrid(int x, int y) {
        return x >= 0 && x < gridWeight && y >= 0 && y < gridHeight;
    }

    // A cell a box may stand in: inside the well and empty (or `self`).
    // Rows from 10 up lie outside the well's storage and are never valid.
    bool ValidCell(engine::Vector2 position, const Boxes* self = nullptr) const;
    Boxes* At(int x, int y) const;
    void Set(int x, int y, const Boxes* box);
    void Clear(int x, int y) { Set(x, y, nullptr); }
    // Moves a box's entry from one cell to another (either may be outside).
    void Move(const Boxes* box, engine::Vector2 from, engine::Vector2 to);

    int RowSum(int y) const;
    int ColumnSum(int x) const;
    // Clears every row adding up to 10; the rows above drop one cell each
    // time. Returns the rows cleared.
    int ClearRows();
    // Clears every column adding up to 10 (nothing drops). Returns the columns cleared.
    int ClearColumns();
    void DropRowsAbove(int y);

    // Set once the game has ended, so that nothing restarts it after.
    bool ended = false;
    mutable int rowBoxValue = 0;  // the last box value read

    void Awake() override;

  private:
    std::array<std::array<engine::ObjectId, gridHeight>, gridWeight> cells_{};
};

}  // namespace number_boxes
