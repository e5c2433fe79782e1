// The number-boxes well: its rules as tables, the hold swap, the end of the
// game, the menu, and a game played with scripted keys.
#include <gtest/gtest.h>

#include <vector>

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/view3d/Camera.h"
#include "prototypes/PrototypeFixture.h"
#include "prototypes/number_boxes/Boxes.h"
#include "prototypes/number_boxes/Grid.h"
#include "support/ReferenceImage.h"

namespace {

using engine::KeyCode;
using engine::Vector2;
using number_boxes::Boxes;
using number_boxes::Grid;

// A well with boxes put straight into it (no frames run, so nothing falls).
class GridRulesTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        // The base class is set up first, because Make is called on the next line and needs a
        // world to put the object in.
        WorldFixture::SetUp();
        grid_ = Make("Well")->AddComponent<Grid>();
    }
    // Keeps the two records of a box in step: its cell in the grid, which the rules read, and its
    // place in the world, which uses the cell indexes as coordinates. A cell that is already taken
    // is overwritten in the grid without a check.
    Boxes* Put(int x, int y, int value) {
        engine::GameObject* o = Make("Box");
        o->transform()->SetPosition({float(x), float(y), 0});
        auto* b = o->AddComponent<Boxes>();
        b->boxValues = value;
        grid_->Set(x, y, b);
        return b;
    }
    // Counts grid cells, not objects in the world, so a cleared box leaves the count at once even
    // if its object is still waiting to be destroyed.
    int Count() const {
        int n = 0;
        for (int x = 0; x < Grid::gridWeight; ++x)
            for (int y = 0; y < Grid::gridHeight; ++y)
                n += grid_->At(x, y) ? 1 : 0;
        return n;
    }
    // Borrowed from the Well object; the fixture never deletes it.
    Grid* grid_ = nullptr;
};

// Values go in from the left, with the position in the vector as the column, so a short vector
// leaves the cells to its right empty. A row has five cells and must not get more values than
// that.
struct RowCase {
    const char* name;
    std::vector<int> row0, row1;
    int cleared;
    int left;  // boxes left in the well
};

class RowRuleTest : public GridRulesTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowRuleTest, RowsAddingUpToTenClear) {
    const RowCase& c = GetParam();
    for (size_t i = 0; i < c.row0.size(); ++i)
        Put(static_cast<int>(i), 0, c.row0[i]);
    for (size_t i = 0; i < c.row1.size(); ++i)
        Put(static_cast<int>(i), 1, c.row1[i]);
    // The result counts a row that clears after dropping as well. With {5, 5} under {2, 8}, row 0
    // goes, 2 and 8 come down, add up to 10 and go too: 2 cleared, 0 left. With {4, 6} under {1},
    // the 1 comes down and stays: 1 cleared, 1 left.
    EXPECT_EQ(grid_->ClearRows(), c.cleared);
    EXPECT_EQ(Count(), c.left);
}

// Only the sum decides, not how full the row is: a lone 10 clears with four cells empty, while 1 +
// 2 + 3 + 1 + 1 = 8 fills all five and stays.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowRuleTest,
    ::testing::Values(RowCase{"ThreeThreeFourClears", {3, 3, 4}, {}, 1, 0},
                      RowCase{"ThreeThreeThreeStays", {3, 3, 3}, {}, 0, 3},
                      RowCase{"ALoneTenClears", {10}, {}, 1, 0},
                      RowCase{"TheRowAboveDropsAndIsTestedAgain", {5, 5}, {2, 8}, 2, 0},
                      RowCase{"TheRowAboveDropsAndStays", {4, 6}, {1}, 1, 1},
                      RowCase{"AFullRowNotAddingUpToTenStays", {1, 2, 3, 1, 1}, {}, 0, 5},
                      RowCase{"AnEmptyRowAddsUpToNothing", {}, {}, 0, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GridRulesTest, ADroppedRowMovesOneCellDownInTheWorldToo) {
    Put(0, 0, 4);
    Put(1, 0, 6);
    Boxes* above = Put(0, 1, 1);
    // 4 + 6 takes row 0 away. No frame runs here, so both the new grid cell and the new position
    // must be the work of this call and not of the box's own falling.
    grid_->ClearRows();
    EXPECT_EQ(grid_->At(0, 0), above);
    EXPECT_EQ(above->transform()->position().y, 0);
}

TEST_F(GridRulesTest, ColumnsAddingUpToTenClear) {
    Put(2, 0, 4);
    Put(2, 1, 6);
    Put(3, 0, 4);
    Put(3, 1, 5);
    // Column 2 holds 4 + 6 = 10 and goes. Column 3 holds 4 + 5 = 9 and stays, which also shows
    // that a clear does not spill over into the neighbour.
    EXPECT_EQ(grid_->ClearColumns(), 1);
    EXPECT_EQ(grid_->At(2, 0), nullptr);
    EXPECT_EQ(grid_->At(2, 1), nullptr);
    EXPECT_NE(grid_->At(3, 0), nullptr);
}

// The position is in floats because rounding to a cell is part of what is tested.
struct CellCase {
    const char* name;
    Vector2 at;
    bool valid;
};

class CellRuleTest : public GridRulesTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellRuleTest, OnlyEmptyCellsOfTheWellAreValid) {
    // Every case shares this one box at (1, 1), which the rounding cases lean on: (0.5, 0.5) goes
    // to the empty cell (0, 0), and (1.5, 1) goes to (2, 1). Rounding halves up in the first, or
    // down in the second, would land on the box and give false.
    Put(1, 1, 2);
    EXPECT_EQ(grid_->ValidCell(GetParam().at), GetParam().valid);
}

// The cells run from 0 to 4 across and from 0 to 9 up. The cases take two opposite corners and
// then one step past each side, since an index outside the storage must be turned down before it
// is used.
INSTANTIATE_TEST_SUITE_P(Cells, CellRuleTest,
                         ::testing::Values(CellCase{"BottomLeft", {0, 0}, true},
                                           CellCase{"TopRight", {4, 9}, true},
                                           CellCase{"RightOfTheWell", {5, 0}, false},
                                           CellCase{"LeftOfTheWell", {-1, 0}, false},
                                           CellCase{"BelowTheFloor", {0, -1}, false},
                                           CellCase{"RowTenIsOutsideTheStorage", {2, 10}, false},
                                           CellCase{"FarAbove", {2, 1000}, false},
                                           CellCase{"Occupied", {1, 1}, false},
                                           CellCase{"HalfRoundsToEven", {2.5f, 1.5f}, true},
                                           CellCase{"HalfRoundsToEvenOntoABox", {0.5f, 0.5f}, true},
                                           CellCase{"OneAndAHalfRoundsToTwo", {1.5f, 1}, true}),
                         [](const auto& test) { return std::string(test.param.name); });

class NumberBoxesTest : public prototypes_test::PrototypeFixture {
  protected:
    // Null in the menu, which has no well. LandingRow and the tests that read cells use the result
    // without a check, so they belong in the game scene only.
    Grid* Well() { return world().Find<Grid>(); }
    // Gives null in the time between one box coming to rest and the next one appearing, so callers
    // wait for it or check it.
    Boxes* Falling() {
        for (Boxes* b : world().FindObjectsOfType<Boxes>()) {
            if (!b->landed() && !b->isHeld) return b;
        }
        return nullptr;
    }
    Boxes* Held() {
        for (Boxes* b : world().FindObjectsOfType<Boxes>()) {
            if (b->isHeld) return b;
        }
        return nullptr;
    }
    // World positions are cell indexes, so rounding x gives the column directly, and y the row in
    // the same way.
    int Column(const Boxes* b) { return Grid::Cell(b->transform()->position().x); }
    int Row(const Boxes* b) { return Grid::Cell(b->transform()->position().y); }
    // The row a box would come to rest on in column x.
    int LandingRow(int x, const Boxes* self) {
        // Starts at the top and sinks while the cell below is free. The box itself counts as free,
        // because a falling box is already entered in the grid and would otherwise hold itself up.
        // An empty column gives 0, one with rows 0 and 1 filled gives 2.
        int y = Grid::gridHeight - 1;
        while (y > 0 && (Well()->At(x, y - 1) == nullptr || Well()->At(x, y - 1) == self))
            --y;
        return y;
    }
    // A box may be cleared (and destroyed) by its own landing: hold it by id.
    Boxes* Alive(engine::ObjectId id) {
        engine::GameObject* o = world().Get(id);
        return o ? o->GetComponent<Boxes>() : nullptr;
    }
    // The box is looked up again before each tap, since the frames a tap runs can land it and
    // clear it. Five columns need at most four taps; a box that is blocked on its way simply stays
    // where it is after ten, so arrival is not promised.
    void MoveTo(Boxes* box, int column) {
        const engine::ObjectId id = box->gameObject()->id();
        for (int i = 0; i < 10; ++i) {
            Boxes* b = Alive(id);
            if (!b || b->landed() || Column(b) == column) return;
            driver().Tap(Column(b) < column ? KeyCode::RightArrow : KeyCode::LeftArrow);
        }
    }
    // Twenty taps are more than the ten rows need. It returns as soon as the box rests or is gone,
    // and the pointer passed in may be dead by then.
    void Drop(Boxes* box) {
        const engine::ObjectId id = box->gameObject()->id();
        for (int i = 0; i < 20; ++i) {
            Boxes* b = Alive(id);
            if (!b || b->landed()) return;
            driver().Tap(KeyCode::DownArrow);
        }
    }
};

TEST_F(NumberBoxesTest, TheFirstSceneIsTheMenuAndItsBoxesAreOnlyDecoration) {
    Start("number-boxes");
    EXPECT_EQ(world().activeSceneName(), "Menu");
    EXPECT_EQ(world().activeSceneIndex(), 0);
    driver().Seconds(10);
    // No well here: the flying boxes never restart the game.
    EXPECT_EQ(world().activeSceneName(), "Menu");
    EXPECT_EQ(Well(), nullptr);
    const auto boxes = world().FindObjectsOfType<Boxes>();
    // Makes sure that the loop below has boxes to look at; with none it would pass without
    // checking anything.
    ASSERT_GE(boxes.size(), 3u);
    for (const Boxes* b : boxes)
        EXPECT_FALSE(b->landed());
}

TEST_F(NumberBoxesTest, ThePlayButtonOpensTheWellWithAFallingBox) {
    Start("number-boxes");
    ASSERT_TRUE(driver().Click("Menu/Play"));
    driver().Frame(2);
    EXPECT_EQ(world().activeSceneName(), "Game");
    Boxes* box = Falling();
    ASSERT_NE(box, nullptr);
    // A new box starts in the middle of the five columns, in the top row.
    EXPECT_EQ(Column(box), 2);
    EXPECT_EQ(Row(box), 9);
    // The box falls one row a second, so 1.05 is just past the first step and far from the second.
    driver().Seconds(1.05);
    EXPECT_EQ(Row(box), 8);
}

TEST_F(NumberBoxesTest, ASwapWithAnEmptyHoldSpawnsTheNextBox) {
    Start("number-boxes", "Game");
    driver().Frame();
    Boxes* first = Falling();
    ASSERT_NE(first, nullptr);
    driver().Tap(KeyCode::DownArrow);
    driver().Tap(KeyCode::LeftShift);
    // The hold was empty, so nothing comes back into play. These frames give the next box time to
    // appear.
    driver().Frame(2);
    EXPECT_TRUE(first->isHeld);
    EXPECT_EQ(first->transform()->position().x, Boxes::kHoldX);
    Boxes* next = Falling();
    ASSERT_NE(next, nullptr) << "nothing falls after the swap";
    EXPECT_NE(next, first);
    // A second swap brings the held box back into play where the falling one was.
    driver().Tap(KeyCode::DownArrow);
    // Copied before the swap, which sends this box to the hold slot. It was moved down first, so
    // its place differs from the spawn cell and a box restarted at the top could not pass for one
    // put back here.
    const engine::Vector3 where = next->transform()->position();
    driver().Tap(KeyCode::RightShift);
    EXPECT_TRUE(next->isHeld);
    EXPECT_FALSE(first->isHeld);
    EXPECT_EQ(first->transform()->position(), where);
    // The cell has to change hands too: if it still named the box now on hold, that box would go
    // on blocking the well from outside it.
    EXPECT_EQ(Well()->At(Grid::Cell(where.x), Grid::Cell(where.y)), first);
}

TEST_F(NumberBoxesTest, ABoxComingToRestInTheTopRowEndsTheGame) {
    Start("number-boxes", "Game");
    driver().Frame();
    Boxes* falling = Falling();
    ASSERT_NE(falling, nullptr);
    // Ones stacked in the spawn column up to row 8: nothing adds up to ten.
    for (int y = 0; y < 9; ++y) {
        // These boxes are not entered in the grid by hand; the frame after the loop lets their own
        // scripts run. Rows 0 to 8 are then taken, so the falling box has no room below the top
        // row.
        engine::GameObject* o = world().CreateGameObject("One");
        o->transform()->SetPosition({2, float(y), 0});
        auto* b = o->AddComponent<Boxes>();
        b->boxValues = 1;
    }
    driver().Frame();
    // A value of 1 would make 9 + 1 = 10, and the column would clear instead of ending the game.
    falling->boxValues = 2;  // the column adds up to 11: nothing clears
    Drop(falling);
    driver().Frame(2);
    EXPECT_EQ(world().activeSceneName(), "End");
}

TEST_F(NumberBoxesTest, FlowToAClearedRowAndToTheEnd) {
    Start("number-boxes", "Game");
    driver().Frame();
    int placed = 0;
    bool cleared = false;
    // Plays one box each turn, and the cap of 60 ends the game when no clear ever comes.
    for (int turn = 0; turn < 60 && !cleared; ++turn) {
        ASSERT_TRUE(driver().RunUntil([&] { return Falling() != nullptr; }, 3));
        Boxes* box = Falling();
        // Where it adds up to ten if it can, else the lowest row that stays below ten.
        int best = -1, bestRow = 100;
        for (int x = 0; x < Grid::gridWeight; ++x) {
            const int row = LandingRow(x, box);
            const int sum = Well()->RowSum(row) + box->boxValues;
            // A sum of exactly ten is taken at once: with 3 and 4 in the row and a 3 falling, no
            // other column can do better.
            if (sum == Grid::goaltotal) {
                best = x;
                bestRow = -1;
                break;
            }
            // The strict comparison keeps the leftmost of several equally low columns. Rows 8 and
            // 9 are left out, because a box resting at the top would end the game too soon.
            if (sum < Grid::goaltotal && row < bestRow && row < 8) {
                best = x;
                bestRow = row;
            }
        }
        // No column fits, so the box goes down where it is.
        if (best < 0) best = Column(box);
        MoveTo(box, best);
        Drop(box);
        ++placed;
        int inWell = 0;
        for (int x = 0; x < Grid::gridWeight; ++x)
            for (int y = 0; y < Grid::gridHeight; ++y)
                inWell += Well()->At(x, y) ? 1 : 0;
        // Without a clear the well holds every box placed, so a smaller count proves that some
        // have gone. A new box already falling can only raise the count, never fake a clear.
        cleared = inWell < placed;
        ASSERT_EQ(world().activeSceneName(), "Game");
    }
    ASSERT_TRUE(cleared) << "no row cleared in " << placed << " boxes";
    // Then boxes dropped straight down pile up to the top: the end.
    ASSERT_TRUE(driver().RunUntil(
        [&] {
            // The end is looked for before the next press. Each call then presses and lets go
            // again, so every round is a fresh key press and not one long hold.
            if (world().activeSceneName() == "End") return true;
            driver().KeyDown(KeyCode::DownArrow);
            driver().Frame();
            driver().KeyUp(KeyCode::DownArrow);
            return false;
        },
        120));
    ASSERT_TRUE(driver().Click("End/Again"));
    driver().Frame();
    EXPECT_EQ(world().activeSceneName(), "Game");
}

TEST_F(NumberBoxesTest, FirstSceneLooksAsCommitted) {
    Start("number-boxes");
    driver().Seconds(2.5);
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 720, 900, testing_support::ReferenceImagePath("prototypes", "number-boxes")));
}

TEST_F(NumberBoxesTest, ANarrowPhoneSeesTheWholeWellAndTheHoldSlot) {
    Start("number-boxes", "Game");
    // At size 6.2 the view is 12.4 high. On 720 by 900 that makes it 9.92 wide, but on 405 by 900
    // only 5.58, less than the 5.6 between the walls' outer edges even without the hold slot. The
    // camera therefore has to take in more here.
    engine::Screen::SetSize(405, 900);
    driver().Frame();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The walls' outer edges and the hold slot's far side.
    for (engine::Vector3 edge : {engine::Vector3{-0.8f, -0.8f, 0}, engine::Vector3{4.8f, 9.8f, 0},
                                 engine::Vector3{Boxes::kHoldX + 0.6f, 0, 0}}) {
        // Viewport coordinates run from 0 to 1 across the screen, so a point is in view when both
        // x and y lie in that range.
        const engine::Vector3 v = camera->WorldToViewportPoint(edge);
        EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1)
            << "edge " << edge.x << ", " << edge.y << " at " << v.x << ", " << v.y;
    }
    // On the screen it was made for the view is as placed.
    engine::Screen::SetSize(720, 900);
    driver().Frame();
    // The wider view must not stick: back at the first shape, the size has to return to its
    // starting value.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.2f);
}

}  // namespace
