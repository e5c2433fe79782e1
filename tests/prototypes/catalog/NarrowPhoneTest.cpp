// On a narrow phone (405 x 900) the interfaces of the prototypes whose
// canvases follow the screen's width keep every label, line and touch button
// whole on the screen, apart from each other, with type no smaller than the
// kit's fine print and buttons a thumb can hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "prototypes/PrototypeFixture.h"
#include "toolkit/views/Style.h"

namespace {

using engine::Vector2;

// Size in pixels given to the screen, and the bounds the parts are checked against. A canvas
// designed 1080 units wide that follows the width is scaled by 405 / 1080 = 0.375 here, so type of
// 40 units is drawn 15 pixels high.
constexpr int kWidth = 405;
constexpr int kHeight = 900;
// The kit's smallest type on this screen (its canvas follows the width here).
constexpr float kSmallestType = style::type::kSmall * kWidth / 1080.0f;
constexpr float kSmallestButton = 40;  // pixels on each side

// Two opposite corners of a part in screen pixels. The overlap and size checks rely on min not
// exceeding max on either axis.
struct Box {
    Vector2 min, max;
};

struct NarrowCase {
    const char* name;
    const char* prototype;
    const char* scene;
    bool pauseFirst;                  // Escape before looking (the stone-shooter's pause box)
    // Paths given to the driver's Find. The order only decides which of two overlapping parts is
    // named first in the failure message.
    std::vector<const char*> parts;   // must be whole and apart
    // Checked for size alone, so a button that must also be whole and apart has to be listed in
    // parts as well.
    std::vector<const char*> buttons;  // parts that take touches
};

class NarrowPhoneTest : public prototypes_test::PrototypeFixture,
                        public ::testing::WithParamInterface<NarrowCase> {
  protected:
    // Lays out the canvases before reading the corners, so the box reflects the current screen
    // size and not an earlier layout. Corners 0 and 2 lie on a diagonal and so give the whole
    // rectangle.
    Box ScreenBox(engine::GameObject* o) {
        engine::ui::Canvas::LayoutRootCanvases(world());
        Vector2 corners[4];
        o->transform()->GetWorldCorners(corners);
        return {corners[0], corners[2]};
    }
};

TEST_P(NarrowPhoneTest, EveryPartIsWholeApartAndReadable) {
    const NarrowCase& c = GetParam();
    // A fatal failure inside Start only returns from Start; the wrapper ends this test too, before
    // it uses a scene that did not come up.
    ASSERT_NO_FATAL_FAILURE(Start(c.prototype, c.scene));
    // The size changes after the scene has started, so the interface has to adapt while running;
    // the two frames give it time to do so.
    engine::Screen::SetSize(kWidth, kHeight);
    driver().Frame(2);
    if (c.pauseFirst) driver().Tap(engine::KeyCode::Escape);
    std::vector<Box> boxes;
    for (const char* path : c.parts) {
        engine::GameObject* o = driver().Find(path);
        ASSERT_NE(o, nullptr) << path;
        const Box b = ScreenBox(o);
        // Half a pixel is allowed for rounding: a right edge at 405.4 passes, one at 405.6 fails.
        EXPECT_TRUE(b.min.x >= -0.5f && b.min.y >= -0.5f && b.max.x <= kWidth + 0.5f &&
                    b.max.y <= kHeight + 0.5f)
            << path << " spans " << b.min.x << ", " << b.min.y << " to " << b.max.x << ", "
            << b.max.y;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& other = boxes[i];
            // Two boxes are apart when, on at least one axis, one ends before the other begins.
            // Touching edges count as apart: spans 0 to 100 and 100 to 200 pass, while 0 to 100
            // and 90 to 200 need a gap on the other axis.
            const bool apart = b.max.x <= other.min.x || other.max.x <= b.min.x ||
                               b.max.y <= other.min.y || other.max.y <= b.min.y;
            EXPECT_TRUE(apart) << path << " overlaps " << c.parts[i];
        }
        // Added after the comparison, so a part is not tested against itself. One box is pushed
        // per path, which keeps boxes[i] and c.parts[i] in step for the message.
        boxes.push_back(b);
        for (engine::ui::Text* text : o->GetComponentsInChildren<engine::ui::Text>()) {
            engine::ui::Canvas* canvas = text->gameObject()->GetComponentInParent<engine::ui::Canvas>();
            ASSERT_NE(canvas, nullptr) << path;
            // Font sizes are in canvas units; the scale factor turns them into pixels. The small
            // slack lets type of exactly the smallest size pass in spite of float rounding.
            EXPECT_GE(text->fontSize * canvas->scaleFactor(), kSmallestType - 0.01f)
                << text->gameObject()->name() << " in " << path;
        }
    }
    for (const char* path : c.buttons) {
        engine::GameObject* o = driver().Find(path);
        ASSERT_NE(o, nullptr) << path;
        const Box b = ScreenBox(o);
        // Width and height are checked separately, as a button of 200 x 30 pixels would still be
        // hard to hit.
        EXPECT_GE(b.max.x - b.min.x, kSmallestButton) << path;
        EXPECT_GE(b.max.y - b.min.y, kSmallestButton) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Prototypes, NarrowPhoneTest,
    ::testing::Values(
        NarrowCase{"TankDuel", "tank-duel", "", false, {"HUD/Player1", "HUD/Player2", "HUD/Help"}, {}},
        NarrowCase{"ClickToMove", "click-to-move", "", false, {"HUD/Status", "HUD/Help"}, {}},
        NarrowCase{"Knight",
                   "knight",
                   "Level1",
                   false,
                   {"HUD/GoLevel1", "HUD/GoLevel2", "HUD/GoAircraft", "HUD/HealthBar",
                    "HUD/Joystick", "HUD/RunBtn", "HUD/AttackBtn", "HUD/MissileBtn"},
                   {"HUD/GoLevel1", "HUD/Joystick", "HUD/RunBtn", "HUD/AttackBtn",
                    "HUD/MissileBtn"}},
        NarrowCase{"StoneShooter", "stone-shooter", "", false, {"HUD/Score", "HUD/Hint"}, {}},
        NarrowCase{"StoneShooterPaused",
                   "stone-shooter",
                   "",
                   true,
                   {"HUD/PausePanel/Title", "HUD/PausePanel/Resume", "HUD/PausePanel/Restart"},
                   {"HUD/PausePanel/Resume", "HUD/PausePanel/Restart"}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
