// Layout groups, size fitters and the aspect fitter.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine::ui::testing {
namespace {

// Checks the positions and sizes that layout groups, the content size fitter and the aspect ratio
// fitter give to a 200 x 100 box and its children. SetUp makes the canvas and the box, a test adds
// a component and children, and Layout() rebuilds from the canvas down. Group results are read
// after that call, as bottom-left corners on the screen or as rect sizes. The grid and aspect
// cases come from tables that parameterised fixtures run one by one.
class LayoutTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        box = MakeRect("Box", canvas, {0, 0, 200, 100});
    }
    // Children start at the box's bottom-left corner, so a different corner after Layout() comes
    // from the group.
    GameObject* Child(const char* name, Vector2 size) {
        return MakeRect(name, box, {0, 0, size.x, size.y});
    }
    // The child's bottom-left corner on the screen.
    static Vector2 Corner(GameObject* o) {
        Vector2 c[4];
        o->transform()->GetWorldCorners(c);
        return c[0];
    }
    void Layout() { LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->transform()); }

    GameObject* canvas = nullptr;
    GameObject* box = nullptr;
};

// The inactive and the ignored child take neither width nor spacing: B ends at 44 + 50 = 94 and C
// starts one gap later, at 98. With a top padding of 5 and a height of 20, the corners sit at 100
// - 5 - 20 = 75.
TEST_F(LayoutTest, HorizontalGroupPlacesChildrenInARow) {
    auto* group = box->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 0, 5, 0};
    group->spacing = 4;
    GameObject* a = Child("A", {30, 20});
    GameObject* b = Child("B", {50, 20});
    GameObject* hidden = Child("Hidden", {50, 20});
    hidden->SetActive(false);
    GameObject* ignored = Child("Ignored", {50, 20});
    ignored->AddComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* c = Child("C", {10, 20});
    Layout();
    EXPECT_EQ(Corner(a), (Vector2{10, 75}));
    EXPECT_EQ(Corner(b), (Vector2{44, 75}));
    EXPECT_EQ(Corner(c), (Vector2{98, 75}));
    EXPECT_FLOAT_EQ(group->PreferredSize(0), 10 + 30 + 4 + 50 + 4 + 10);
}

// Heights come from the layout elements, not from the 99 the children start with, while widths
// stay as they were. A is centred at (200 - 40) / 2 = 80 and B at (200 - 60) / 2 = 70. Stacked
// from the top, their bottoms are at 100 - 30 = 70 and 70 - 20 = 50.
TEST_F(LayoutTest, VerticalGroupCanSizeAndCentreChildren) {
    auto* group = box->AddComponent<VerticalLayoutGroup>();
    group->childAlignment = TextAnchor::UpperCenter;
    group->childControlHeight = true;
    GameObject* a = Child("A", {40, 99});
    a->AddComponent<LayoutElement>()->preferredHeight = 30;
    GameObject* b = Child("B", {60, 99});
    b->AddComponent<LayoutElement>()->preferredHeight = 20;
    Layout();
    EXPECT_EQ(a->transform()->rect().size(), (Vector2{40, 30}));
    EXPECT_EQ(Corner(a), (Vector2{80, 70}));
    EXPECT_EQ(Corner(b), (Vector2{70, 50}));
}

// Both children begin with no width, so the whole 200 is spare and is split into 100 each.
TEST_F(LayoutTest, ForceExpandSharesTheSpareRoom) {
    auto* group = box->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    GameObject* a = Child("A", {0, 10});
    GameObject* b = Child("B", {0, 10});
    Layout();
    EXPECT_FLOAT_EQ(a->transform()->rect().width, 100);
    EXPECT_EQ(Corner(b).x, 100);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    Vector2 fourth;  // bottom-left corner of the fourth child
};

class GridTest : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

// The fourth of five cells is checked because it tells the shapes apart: it ends the first row of
// four columns but starts the second row of three. The children's own 1 x 1 size must give way to
// cellSize.
TEST_P(GridTest, FourthCellLandsInPlace) {
    auto* grid = box->AddComponent<GridLayoutGroup>();
    grid->cellSize = {40, 30};
    grid->spacing = {10, 5};
    grid->constraint = GetParam().constraint;
    grid->constraintCount = 3;
    grid->startCorner = GetParam().corner;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Child("Cell", {1, 1}));
    Layout();
    EXPECT_EQ(cells[3]->transform()->rect().size(), (Vector2{40, 30}));
    EXPECT_EQ(Corner(cells[3]), GetParam().fourth);
}

// A second row has its bottom at 100 - 30 - 5 - 30 = 35. From the upper right, the columns are
// mirrored inside the grid's own width of 3 * 40 + 2 * 10 = 140, not inside the box, so the first
// column starts at 140 - 40 = 100.
const GridCase kGrids[] = {
    // Box 200 x 100: flexible fits 4 columns of 40 + 10.
    {"FlexibleFitsFourColumns",
     GridLayoutGroup::Constraint::Flexible,
     GridLayoutGroup::Corner::UpperLeft,
     {150, 70}},
    {"ThreeColumns",
     GridLayoutGroup::Constraint::FixedColumnCount,
     GridLayoutGroup::Corner::UpperLeft,
     {0, 35}},
    // Three rows of five cells take two columns, filled row by row.
    {"ThreeRows",
     GridLayoutGroup::Constraint::FixedRowCount,
     GridLayoutGroup::Corner::UpperLeft,
     {50, 35}},
    {"ThreeColumnsFromTheUpperRight",
     GridLayoutGroup::Constraint::FixedColumnCount,
     GridLayoutGroup::Corner::UpperRight,
     {100, 35}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, GridTest, ::testing::ValuesIn(kGrids),
                         [](const auto& test) { return std::string(test.param.name); });

// The fitter sits on the same object as the group and resizes the box itself: 30 + 5 + 30 = 65
// wide, and as high as the taller child, 40.
TEST_F(LayoutTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
    auto* group = box->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 5;
    Child("A", {30, 20});
    Child("B", {30, 40});
    auto* fitter = box->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Layout();
    EXPECT_EQ(box->transform()->rect().size(), (Vector2{65, 40}));
}

struct AspectCase {
    const char* name;
    AspectRatioFitter::AspectMode mode;
    Vector2 size;  // in a 200 x 100 parent, ratio 4
};

class AspectTest : public LayoutTest, public ::testing::WithParamInterface<AspectCase> {};

// No Layout() call is made here: the size must be right once the ratio and the mode are set.
TEST_P(AspectTest, KeepsTheRatio) {
    GameObject* inner = Child("Inner", {80, 50});
    auto* fitter = inner->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(4);
    fitter->SetAspectMode(GetParam().mode);
    EXPECT_EQ(inner->transform()->rect().size(), GetParam().size);
}

// The child is 80 x 50 before fitting. The first two modes keep one side: 80 / 4 = 20 and 50 * 4 =
// 200. Fitting takes the parent's width, since its height would need 400; enveloping takes exactly
// that 400 x 100.
const AspectCase kAspects[] = {
    {"WidthControlsHeight", AspectRatioFitter::AspectMode::WidthControlsHeight, {80, 20}},
    {"HeightControlsWidth", AspectRatioFitter::AspectMode::HeightControlsWidth, {200, 50}},
    {"FitInParent", AspectRatioFitter::AspectMode::FitInParent, {200, 50}},
    {"EnvelopeParent", AspectRatioFitter::AspectMode::EnvelopeParent, {400, 100}},
};

INSTANTIATE_TEST_SUITE_P(Modes, AspectTest, ::testing::ValuesIn(kAspects),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine::ui::testing
