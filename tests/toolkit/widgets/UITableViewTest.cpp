/*
 * Tests a table that shows a long list through a few cells and moves them to new rows as the
 * content scrolls. MakeTable builds the scroll view, gives the table a 100 by 100 cell model and
 * records filled rows in fills; the tests then call reload and move the content with ScrollTo.
 * Results are read mainly from fills and from the cells' names, which hold their row numbers.
 */
#include "toolkit/widgets/UITableView.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"
#include "toolkit/widgets/AAAController.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

class UITableViewTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world().RegisterTemplate("Cell", [](World& w, Transform* parent) {
            GameObject* cell = w.CreateUIObject("Cell", parent);
            // Anchor and pivot both sit at the top left, so a cell's anchored position is the
            // offset of its corner from the content's corner: row 2 lies at (0, -200).
            cell->transform()->SetAnchors({0, 1}, {0, 1});
            cell->transform()->SetPivot({0, 1});
            cell->transform()->SetSizeDelta({100, 100});
            cell->AddComponent<ui::Button>();
            w.CreateUIObject("Text", cell->transform())->AddComponent<ui::Text>();
            return cell;
        });
    }

    // A scroll view of the given size with Viewport/Content and a table.
    UITableView* MakeTable(const char* name, Vector2 size, bool vertical) {
        world().BeginBatch();
        GameObject* view = world().CreateUIObject(name);
        view->transform()->SetSizeDelta(size);
        GameObject* viewport = world().CreateUIObject("Viewport", view->transform());
        viewport->transform()->Stretch();
        GameObject* content = world().CreateUIObject("Content", viewport->transform());
        auto* scroll = view->AddComponent<ui::ScrollRect>();
        scroll->vertical = vertical;
        scroll->horizontal = !vertical;
        scroll->SetViewport(viewport->transform());
        scroll->SetContent(content->transform());
        auto* table = view->AddComponent<UITableView>();
        world().EndBatch();
        // Each call overwrites contentOf and model, so a test with two tables must save the first
        // content before it makes the second.
        contentOf = content->transform();
        // Made from the registered template because setModel refuses other objects, and
        // deactivated so that the model itself is not on show.
        model = world().Instantiate("Cell");
        model->SetActive(false);
        table->setModel(model);
        // Tables made in the same test all append to the one fills vector.
        table->onCellFill([this](GameObject*, int index) { fills.push_back(index); });
        return table;
    }

    // Every child of the content must have a number for a name, or stoi throws. Two cells on the
    // same row would merge into one entry, so a test that cares about the number of cells checks
    // childCount as well.
    std::set<int> ShownRows() const {
        std::set<int> rows;
        for (Transform* child : contentOf->children())
            rows.insert(std::stoi(child->name()));
        return rows;
    }

    // Positive y moves the content up and brings later rows into view; a horizontal table needs
    // negative x for that. The frame lets the table react before the test looks.
    void ScrollTo(Vector2 anchored) {
        contentOf->SetAnchoredPosition(anchored);
        Frame();
    }

    Transform* contentOf = nullptr;
    GameObject* model = nullptr;
    std::vector<int> fills;
};

TEST_F(UITableViewTest, ReloadMakesOneCellMoreThanTheViewHolds) {
    UITableView* table = MakeTable("List", {200, 300}, true);
    Frame();
    table->reload(10);
    // 300 / 100 = 3 rows fit, and a fourth cell covers the moment when two rows are partly
    // visible. The content is as high as all ten rows, 10 * 100 = 1000.
    EXPECT_EQ(table->displayCellCount(), 3);
    EXPECT_EQ(ShownRows(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(fills, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(contentOf->sizeDelta().y, 1000);
    EXPECT_EQ(contentOf->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(contentOf->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(table->CellForRow(2)->transform()->anchoredPosition(), Vector2(0, -200));
}

TEST_F(UITableViewTest, ScrollingMovesTheLeavingCellToTheComingRow) {
    UITableView* table = MakeTable("List", {200, 300}, true);
    Frame();
    table->reload(10);
    GameObject* first = table->CellForRow(0);
    fills.clear();
    ScrollTo({0, 100});
    EXPECT_EQ(ShownRows(), (std::set<int>{1, 2, 3, 4}));
    // Scrolling by exactly one row changes one cell: rows 1 to 3 keep theirs without a new fill,
    // and the cell of row 0 becomes row 4.
    EXPECT_EQ(fills, std::vector<int>{4});
    EXPECT_EQ(table->CellForRow(4), first);
    EXPECT_EQ(first->name(), "4");
    EXPECT_EQ(first->transform()->anchoredPosition(), Vector2(0, -400));
    EXPECT_EQ(contentOf->childCount(), 4);
}

TEST_F(UITableViewTest, FastScrollsMoveOneRowAtATimeInOrder) {
    UITableView* table = MakeTable("List", {200, 300}, true);
    Frame();
    table->reload(10);
    fills.clear();
    ScrollTo({0, 350});
    // 350 / 100 puts row 3 first. The table gets there in three single steps, each filling the row
    // that comes in at the bottom.
    EXPECT_EQ(fills, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(ShownRows(), (std::set<int>{3, 4, 5, 6}));
    fills.clear();
    ScrollTo({0, -50});  // above the top counts as row 0
    // Going back from first row 3 to 0, the rows come in at the top, hence the falling order.
    EXPECT_EQ(fills, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ShownRows(), (std::set<int>{0, 1, 2, 3}));
}

TEST_F(UITableViewTest, NearTheEndRowsPastTheCountAreNeverFilled) {
    UITableView* table = MakeTable("List", {200, 300}, true);
    Frame();
    table->reload(5);
    // With five rows and four cells the first row can be at most 1. An offset of 200 would ask for
    // rows 2 to 5, but row 5 does not exist, so the table stays at 1 to 4.
    ScrollTo({0, 200});
    ScrollTo({0, 400});
    for (int row : fills)
        EXPECT_LT(row, 5);
    EXPECT_EQ(ShownRows(), (std::set<int>{1, 2, 3, 4}));
    ScrollTo({0, 0});
    EXPECT_EQ(ShownRows(), (std::set<int>{0, 1, 2, 3}));
}

TEST_F(UITableViewTest, ShortListsMakeOneCellPerRow) {
    UITableView* table = MakeTable("List", {200, 300}, true);
    Frame();
    // Fewer rows than the four cells the view could use: only two cells are made, and scrolling
    // has no further row to give them.
    table->reload(2);
    EXPECT_EQ(ShownRows(), (std::set<int>{0, 1}));
    ScrollTo({0, 150});
    EXPECT_EQ(ShownRows(), (std::set<int>{0, 1}));
}

TEST_F(UITableViewTest, HorizontalTablesLayCellsAlongX) {
    UITableView* table = MakeTable("Tabs", {250, 100}, false);
    Frame();
    table->reload(8);
    // 250 / 100 counts as 3 columns because the partly visible one needs a cell too, and the extra
    // cell makes 4.
    EXPECT_EQ(ShownRows(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(contentOf->sizeDelta().x, 800);
    EXPECT_EQ(table->CellForRow(3)->transform()->anchoredPosition().x, 300);
    ScrollTo({-100, 0});
    EXPECT_EQ(ShownRows(), (std::set<int>{1, 2, 3, 4}));
}

TEST_F(UITableViewTest, ReloadDiscardsTheCellsAndClicksReportTheRow) {
    UITableView* table = MakeTable("List", {200, 300}, true);
    Frame();
    table->reload(10);
    table->reload(3);
    // No frame runs after the second reload, so the four old cells must have left the content by
    // the time it returns; a leftover would add row 3 to the set.
    EXPECT_EQ(ShownRows(), (std::set<int>{0, 1, 2}));
    std::vector<int> clicked;
    // Set after the cells exist, so a press must use the handler that is current at that moment,
    // not one captured when the cell was made.
    table->onCellClick([&](GameObject*, int row) { clicked.push_back(row); });
    table->CellForRow(2)->GetComponent<ui::Button>()->Press();
    EXPECT_EQ(clicked, std::vector<int>{2});
}

TEST_F(UITableViewTest, AModelNotMadeFromATemplateIsRefused) {
    UITableView* other = MakeTable("Other", {200, 300}, true);
    other->setModel(world().CreateUIObject("Loose"));
    EXPECT_TRUE(other->hasModel());  // the earlier model stays
    world().BeginBatch();
    GameObject* bare = world().CreateUIObject("Bare");
    GameObject* vp = world().CreateUIObject("Viewport", bare->transform());
    world().CreateUIObject("Content", vp->transform());
    bare->AddComponent<ui::ScrollRect>();
    auto* empty = bare->AddComponent<UITableView>();
    world().EndBatch();
    empty->setModel(world().CreateUIObject("Loose"));
    EXPECT_FALSE(empty->hasModel());
    // Without a model there is nothing to copy, so reload must leave the content empty.
    empty->reload(5);
    EXPECT_EQ(vp->transform()->GetChild(0)->childCount(), 0);
}

TEST_F(UITableViewTest, DemoFillsItsTablesWithTheirRows) {
    world().RegisterTemplate(
        "Tab", [](World& w, Transform* parent) { return w.Instantiate("Cell", parent); });
    world().RegisterTemplate(
        "Card", [](World& w, Transform* parent) { return w.Instantiate("Cell", parent); });
    // Both views are in place before the controller is added, and the first content is saved
    // because the next MakeTable replaces contentOf.
    MakeTable("TabScrollView", {100, 300}, true);
    Transform* tabContent = contentOf;
    MakeTable("CardScrollView", {100, 300}, true);
    world().CreateGameObject("Demo")->AddComponent<AAAController>();
    Frame();
    // An assertion that stops the test, since the lines below dereference the cells they look up.
    // 300 / 100 + 1 = 4 cells.
    ASSERT_EQ(tabContent->childCount(), 4);
    EXPECT_EQ(tabContent->Find("3/Text")->gameObject()->GetComponent<ui::Text>()->text, "d");
    EXPECT_EQ(contentOf->Find("0/Text")->gameObject()->GetComponent<ui::Text>()->text, "CARD 0");
    // 26 rows of 100.
    EXPECT_EQ(tabContent->sizeDelta().y, 2600);
    tabContent->Find("1")->gameObject()->GetComponent<ui::Button>()->Press();
    // Other code may log too, so the whole log is searched for the row number that the press
    // should write.
    bool logged = false;
    for (const auto& line : log_->Lines())
        logged = logged || (line.level == LogLevel::Info && line.text == "1");
    EXPECT_TRUE(logged);
}

}  // namespace
