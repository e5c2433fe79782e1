/*
 * Keeps the id of the box in each cell and works out which boxes clear. Ids are looked up at each
 * read, so one that no longer resolves counts as an empty cell. A falling box tests a cell with
 * ValidCell and then moves its entry; once landed it calls ClearRows and ClearColumns.
 */
#include "prototypes/number_boxes/Grid.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "prototypes/number_boxes/Boxes.h"

namespace number_boxes {

void Grid::Awake() {
    world().Provide<Grid>(this);
}

Boxes* Grid::At(int x, int y) const {
    if (!InsideGrid(x, y)) return nullptr;
    engine::GameObject* o = world().Get(cells_[static_cast<size_t>(x)][static_cast<size_t>(y)]);
    return o ? o->GetComponent<Boxes>() : nullptr;
}

void Grid::Set(int x, int y, const Boxes* box) {
    if (!InsideGrid(x, y)) return;
    cells_[static_cast<size_t>(x)][static_cast<size_t>(y)] =
        box ? box->gameObject()->id() : engine::ObjectId{};
}

bool Grid::ValidCell(engine::Vector2 position, const Boxes* self) const {
    const int x = Cell(position.x), y = Cell(position.y);
    // Checked first because At also gives null outside the well, which would pass for an empty
    // cell.
    if (!InsideGrid(x, y)) return false;
    const Boxes* there = At(x, y);
    return there == nullptr || there == self;
}

void Grid::Move(const Boxes* box, engine::Vector2 from, engine::Vector2 to) {
    const int fx = Cell(from.x), fy = Cell(from.y);
    // Cleared before the Set, so a move within one cell keeps its entry, and just when the cell
    // holds this box, so another box's entry survives.
    if (At(fx, fy) == box) Clear(fx, fy);
    Set(Cell(to.x), Cell(to.y), box);
}

int Grid::RowSum(int y) const {
    int sum = 0;
    for (int x = 0; x < gridWeight; ++x) {
        if (const Boxes* b = At(x, y)) {
            rowBoxValue = b->boxValues;
            sum += rowBoxValue;
        }
    }
    return sum;
}

int Grid::ColumnSum(int x) const {
    int sum = 0;
    for (int y = 0; y < gridHeight; ++y) {
        if (const Boxes* b = At(x, y)) sum += b->boxValues;
    }
    return sum;
}

void Grid::DropRowsAbove(int y) {
    // Works upwards, so each row moves into one already emptied. Gaps stay: a box drops one cell,
    // not down to the next box.
    for (int row = y + 1; row < gridHeight; ++row) {
        for (int x = 0; x < gridWeight; ++x) {
            Boxes* b = At(x, row);
            Clear(x, row);
            if (!b) continue;
            Set(x, row - 1, b);
            engine::Transform* t = b->transform();
            t->SetPosition(t->position() - engine::Vector3{0, 1, 0});
        }
    }
}

int Grid::ClearRows() {
    // A row need not be full: 4 and 6 with three gaps make 10. An empty row adds up to 0, which
    // ends the inner loop.
    int cleared = 0;
    for (int y = 0; y < gridHeight; ++y) {
        // A cleared row takes the one above, which is checked at once.
        while (RowSum(y) == goaltotal) {
            for (int x = 0; x < gridWeight; ++x) {
                if (Boxes* b = At(x, y)) world().Destroy(b->gameObject());
                // Emptied at once, so that the next sum doesn't count these boxes.
                Clear(x, y);
            }
            DropRowsAbove(y);
            ++cleared;
        }
    }
    return cleared;
}

int Grid::ClearColumns() {
    int cleared = 0;
    for (int x = 0; x < gridWeight; ++x) {
        // One pass leaves the column at 0, so the loop body runs at most once for it.
        while (ColumnSum(x) == goaltotal) {
            for (int y = 0; y < gridHeight; ++y) {
                if (Boxes* b = At(x, y)) world().Destroy(b->gameObject());
                Clear(x, y);
            }
            ++cleared;
        }
    }
    return cleared;
}

}  // namespace number_boxes
