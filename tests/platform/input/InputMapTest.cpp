// Named axes and buttons from scripted keys, mouse motion, touches made
// from the mouse with tap counts, and the tilt stand-in.
#include <gtest/gtest.h>

#include "platform/input/InputMap.h"
#include "platform/input/InputPump.h"
#include "platform/input/ScriptedInput.h"
#include "support/WorldFixture.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using engine::TouchPhase;

// Connects scripted events to the input map of a world: a test pushes events into script_, and a
// frame lets the pump deliver them to the map.
class InputMapTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The world must exist before this line. The pump receives the address of script_, which
        // is declared before pump_ and so is destroyed after it.
        pump_ = std::make_unique<engine::InputPump>(world(), &script_);
        // The map belongs to the world; this pointer is valid only until the base TearDown.
        map_ = &world().System<engine::InputMap>();
    }
    void TearDown() override {
        // The pump was built on the world, so it goes first. The static input state is then
        // cleared, so that keys held in one test do not reach the next.
        pump_.reset();
        engine::Input::Reset();
        WorldFixture::TearDown();
    }
    engine::ScriptedInput script_;
    std::unique_ptr<engine::InputPump> pump_;
    engine::InputMap* map_ = nullptr;
};

struct AxisCase {
    const char* name;
    std::vector<KeyCode> held;
    double seconds;
    float raw, smoothed;
};

class AxisTest : public InputMapTest, public ::testing::WithParamInterface<AxisCase> {};

// The raw value jumps to the side of the held key at once, while the smoothed one moves there by
// about 3 a second: 0.1 s gives 0.3, and after a second it rests at 1. Opposite keys held together
// give 0 for both.
TEST_P(AxisTest, KeysMoveTheAxisTowardsTheirSide) {
    for (KeyCode k : GetParam().held)
        script_.Push(InputEvent::KeyDown(k));
    Advance(GetParam().seconds);
    EXPECT_FLOAT_EQ(map_->GetAxisRaw("Horizontal"), GetParam().raw);
    EXPECT_NEAR(map_->GetAxis("Horizontal"), GetParam().smoothed, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AxisTest,
    ::testing::Values(AxisCase{"NothingHeld", {}, 0.5, 0, 0},
                      AxisCase{"RightForATenth", {KeyCode::RightArrow}, 0.1, 1, 0.3f},
                      AxisCase{"RightForLong", {KeyCode::RightArrow}, 1, 1, 1},
                      AxisCase{"TheAlternativeKey", {KeyCode::A}, 1, -1, -1},
                      AxisCase{"BothSidesCancel", {KeyCode::LeftArrow, KeyCode::D}, 1, 0, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(InputMapTest, AxesAndButtonsPerPlayerAreNamedInTheMap) {
    // The first key is the negative side and the second the positive one, so UpArrow gives player
    // 2 an axis of 1.
    map_->DefineKeys("Verticalplayer1", KeyCode::S, KeyCode::W);
    map_->DefineKeys("Verticalplayer2", KeyCode::DownArrow, KeyCode::UpArrow);
    map_->DefineButton("Fire", KeyCode::Space);
    script_.Push(InputEvent::KeyDown(KeyCode::UpArrow));
    script_.Push(InputEvent::KeyDown(KeyCode::Space));
    Frame();
    EXPECT_TRUE(map_->GetButtonDown("Fire"));
    EXPECT_TRUE(map_->GetButton("Fire"));
    EXPECT_FLOAT_EQ(map_->GetAxisRaw("Verticalplayer2"), 1);
    EXPECT_FLOAT_EQ(map_->GetAxisRaw("Verticalplayer1"), 0);
    // The key is still held, but the down edge lasts for a single frame.
    Frame();
    EXPECT_FALSE(map_->GetButtonDown("Fire"));
    script_.Push(InputEvent::KeyUp(KeyCode::Space));
    Frame();
    EXPECT_TRUE(map_->GetButtonUp("Fire"));
    EXPECT_FALSE(map_->GetButton("Fire"));
    // An unknown axis reads as 0 and logs a warning with its name.
    EXPECT_EQ(map_->GetAxis("Nope"), 0);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, "Nope"));
}

// The first move only sets the starting position. The pointer then goes 30 to the right and 20 up
// the screen, where y shrinks; at a tenth of the distance that gives 3 and 2, with y turned round.
// The values belong to one frame, so a frame without motion reads 0.
TEST_F(InputMapTest, MouseAxesFollowThePointerWithYUpward) {
    script_.Push(InputEvent::MouseMove({100, 100}));
    Frame();
    script_.Push(InputEvent::MouseMove({130, 80}));
    Frame();
    EXPECT_FLOAT_EQ(map_->GetAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(map_->GetAxis("Mouse Y"), 2);
    Frame();
    EXPECT_FLOAT_EQ(map_->GetAxis("Mouse X"), 0);
}

TEST_F(InputMapTest, TheMouseMakesTouchesWithTapCounts) {
    // Press and release get a frame each, so the touch is still listed in its Ended phase when the
    // lambda returns and its tap count can be read.
    auto tap = [&](engine::Vector2 at) {
        script_.Push(InputEvent::MouseDown(at));
        Frame();
        script_.Push(InputEvent::MouseUp(at));
        Frame();
    };
    script_.Push(InputEvent::MouseDown({10, 20}));
    Frame();
    ASSERT_EQ(map_->touchCount(), 1);
    EXPECT_EQ(map_->GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(map_->GetTouch(0).tapCount, 1);
    script_.Push(InputEvent::MouseUp({10, 20}));
    Frame();
    EXPECT_EQ(map_->GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(map_->GetTouch(0).tapCount, 1);
    // The tap is 2 units away from the first and follows at once, so it adds to the count and need
    // not hit the same point.
    tap({12, 20});
    EXPECT_EQ(map_->GetTouch(0).tapCount, 2) << "a quick second tap counts on";
    Advance(1);
    // An ended touch does not stay in the list.
    EXPECT_EQ(map_->touchCount(), 0);
    tap({12, 20});
    EXPECT_EQ(map_->GetTouch(0).tapCount, 1) << "after a pause the count starts again";
    // Held too long: no tap.
    script_.Push(InputEvent::MouseDown({50, 50}));
    Advance(1);
    EXPECT_EQ(map_->GetTouch(0).phase, TouchPhase::Stationary);
    script_.Push(InputEvent::MouseUp({50, 50}));
    Frame();
    // A press held for a second is still a touch, but its release counts as no tap, not as a first
    // one.
    EXPECT_EQ(map_->GetTouch(0).tapCount, 0);
}

// Left lowers x and up lowers z, each by 1; without keys the acceleration is zero.
TEST_F(InputMapTest, TheArrowKeysTiltTheDevice) {
    EXPECT_EQ(map_->acceleration(), (engine::Vector3{}));
    script_.Push(InputEvent::KeyDown(KeyCode::LeftArrow));
    script_.Push(InputEvent::KeyDown(KeyCode::UpArrow));
    Frame();
    EXPECT_EQ(map_->acceleration(), (engine::Vector3{-1, 0, -1}));
}

}  // namespace
