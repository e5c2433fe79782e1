// Which element the pointer hits where several overlap: canvas sorting,
// tree order, nested canvases with their own sorting, and everything that
// lets the pointer pass through an element.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "platform/engine/Math.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiLayers.h"
#include "platform/ui/UiRaycaster.h"

namespace engine::ui::testing {
namespace {

// Needed ahead of HitCase, whose builder takes a HitTestTest, while HitTestTest in turn derives
// from a template over HitCase.
class HitTestTest;

struct HitCase {
    const char* name;
    // Builds the scene when the test runs, because the table is made before any fixture or world
    // exists.
    std::function<void(HitTestTest&)> build;
    Vector2 point;
    const char* expected;  // "" for nothing
};

// Its members are public, and the inherited builders are made so too, because the lambdas in
// kCases are not members of the class.
class HitTestTest : public UiTest, public ::testing::WithParamInterface<HitCase> {
  public:
    // Two overlapping squares on one canvas: "Below" first, "Above" later.
    void TwoSquares() {
        // Below covers 10 to 110 on both axes and Above 50 to 150, so (80, 80) lies in both and
        // (20, 20) in Below alone.
        GameObject* canvas = MakeCanvas("Canvas");
        below = MakeImage("Below", canvas, {10, 10, 100, 100});
        above = MakeImage("Above", canvas, {50, 50, 100, 100});
    }

    // A wide flat "Bar" over "Back", turned a quarter round its centre so
    // that it stands upright.
    void RotatedBar() {
        GameObject* canvas = MakeCanvas("Canvas");
        MakeImage("Back", canvas, {0, 0, 200, 400});
        Image* bar = MakeImage("Bar", canvas, {100, 200, 100, 10});
        // The bar must turn about its centre, so the pivot moves there first and the position is
        // then given for the centre. Upright, the bar covers x 95 to 105 and y 150 to 250: (100,
        // 240) hits it, while (140, 200) lies only in its unturned shape.
        bar->transform()->SetPivot({0.5f, 0.5f});
        bar->transform()->SetAnchoredPosition({100, 200});
        bar->transform()->SetLocalEulerAngles({0, 0, 90});
    }

    using UiTest::MakeCanvas;
    using UiTest::MakeImage;
    using UiTest::MakeRect;
    // Set by TwoSquares; they stay null in the other scenes.
    Image* below = nullptr;
    Image* above = nullptr;
};

const HitCase kCases[] = {
    {"LaterSiblingIsOnTop", [](HitTestTest& t) { t.TwoSquares(); }, {80, 80}, "Above"},
    {"OnlyTheLowerOneThere", [](HitTestTest& t) { t.TwoSquares(); }, {20, 20}, "Below"},
    {"NothingOutside", [](HitTestTest& t) { t.TwoSquares(); }, {190, 390}, ""},
    {"RaycastTargetOffPassesThrough",
     [](HitTestTest& t) {
         t.TwoSquares();
         t.above->raycastTarget = false;
     },
     {80, 80},
     "Below"},
    {"GroupThatBlocksNoRaycastsPassesThrough",
     [](HitTestTest& t) {
         t.TwoSquares();
         t.above->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
     },
     {80, 80},
     "Below"},
    {"InvisibleLayerIsNotHit",
     [](HitTestTest& t) {
         t.TwoSquares();
         t.above->gameObject()->SetLayer(kInvisibleLayer);
     },
     {80, 80},
     "Below"},
    {"InactiveIsNotHit",
     [](HitTestTest& t) {
         t.TwoSquares();
         t.above->gameObject()->SetActive(false);
     },
     {80, 80},
     "Below"},
    {"HigherSortingOrderWinsOverTreeOrder",
     [](HitTestTest& t) {
         // Made before Back, so tree order alone would favour Back; the order 5 must outweigh it.
         GameObject* front = t.MakeCanvas("Front", 5);
         GameObject* back = t.MakeCanvas("Back", 0);
         t.MakeImage("InFront", front, {10, 10, 100, 100});
         t.MakeImage("InBack", back, {10, 10, 100, 100});
     },
     {50, 50},
     "InFront"},
    {"CanvasWithoutRaycasterIsNotHitNorInTheWay",
     [](HitTestTest& t) {
         GameObject* back = t.MakeCanvas("Back", 0);
         // The false leaves out the raycaster. This canvas is sorted in front, yet the pointer
         // must reach the one behind it.
         GameObject* front = t.MakeCanvas("Front", 5, false);
         t.MakeImage("InBack", back, {10, 10, 100, 100});
         t.MakeImage("InFront", front, {10, 10, 100, 100});
     },
     {50, 50},
     "InBack"},
    {"OverrideSortingLiftsANestedCanvas",
     [](HitTestTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         Image* lifted = t.MakeImage("Lifted", canvas, {10, 10, 100, 100});
         t.MakeImage("Cover", canvas, {10, 10, 100, 100});
         auto* own = lifted->gameObject()->AddComponent<Canvas>();
         // Makes the nested canvas sort by its own order, 12, so it rises above Cover, a later
         // sibling that would otherwise win.
         own->overrideSorting = true;
         own->sortingOrder = 12;
         // A canvas is hit only through a raycaster, so the nested one gets its own.
         lifted->gameObject()->AddComponent<GraphicRaycaster>();
     },
     {50, 50},
     "Lifted"},
    {"NestedCanvasWithoutOverrideKeepsTreeOrder",
     [](HitTestTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         Image* nested = t.MakeImage("Nested", canvas, {10, 10, 100, 100});
         t.MakeImage("Cover", canvas, {10, 10, 100, 100});
         // The order 12 has no effect while overrideSorting is off, so the later sibling Cover
         // stays on top.
         nested->gameObject()->AddComponent<Canvas>()->sortingOrder = 12;
         nested->gameObject()->AddComponent<GraphicRaycaster>();
     },
     {50, 50},
     "Cover"},
    {"OverrideBelowTheParentCanvasGoesUnder",
     [](HitTestTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas", 3);
         t.MakeImage("Cover", canvas, {10, 10, 100, 100});
         Image* sunk = t.MakeImage("Sunk", canvas, {10, 10, 100, 100});
         auto* own = sunk->gameObject()->AddComponent<Canvas>();
         own->overrideSorting = true;
         // Below the parent's 3, so Sunk goes under Cover even though it comes later in the tree.
         own->sortingOrder = 0;
         sunk->gameObject()->AddComponent<GraphicRaycaster>();
     },
     {50, 50},
     "Cover"},
    {"MaskClipsHits",
     [](HitTestTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Back", canvas, {0, 0, 200, 200});
         GameObject* clip = t.MakeRect("Clip", canvas, {0, 0, 50, 50});
         clip->AddComponent<RectMask2D>();
         // The image reaches 150 and contains (100, 100), but its parent's mask ends at 50, so the
         // hit falls through to Back.
         Image* inside = t.MakeImage("Clipped", clip, {0, 0, 150, 150});
         (void)inside;
     },
     {100, 100},
     "Back"},
    {"RotatedRectHitInsideItsTurnedShape",
     [](HitTestTest& t) { t.RotatedBar(); },
     {100, 240},
     "Bar"},
    {"RotatedRectMissedWhereItUsedToBe",
     [](HitTestTest& t) { t.RotatedBar(); },
     {140, 200},
     "Back"},
};

TEST_P(HitTestTest, TopmostElementUnderThePoint) {
    GetParam().build(*this);
    // No frame runs in this test, so the canvases must be laid out by hand before the raycast can
    // use their rectangles.
    Canvas::LayoutRootCanvases(world());
    GameObject* hit = UiRaycaster::RaycastTop(world(), GetParam().point);
    // A miss returns null and is compared as an empty name, matching the "" in the table.
    EXPECT_EQ(hit ? hit->name() : std::string(), GetParam().expected);
}

// The case names become test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HitTestTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine::ui::testing
