/*
 * Checks how the static Input state turns each frame's list of events into held, pressed and
 * released answers for keys, mouse buttons and touches. The fixture pushes events into a
 * ScriptedInput, polls them back and hands them to Input::BeginFrame, so one Frame() call is one
 * step of input time. Presses and releases last for the step that carried them, while held state
 * stays until a release, a pause or a reset. Since Input is shared by the whole process, the
 * fixture resets it around each test.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/ScriptedInput.h"

namespace engine {
namespace {

// Runs scripted frames through the input state as the frame loop does.
class InputStateTest : public ::testing::Test {
  protected:
    // Reset on both sides keeps a key left held, or multi-touch left off, from leaking into or out
    // of a test.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Call with no events to let a frame pass: BeginFrame still runs, which is what ends one-frame
    // answers and drops finished touches.
    void Frame(std::vector<InputEvent> events = {}) {
        for (const InputEvent& event : events)
            script.Push(event);
        std::vector<InputEvent> polled;
        script.Poll(polled);
        Input::BeginFrame(polled);
    }

    ScriptedInput script;
};

TEST_F(InputStateTest, MouseButtonIsPressedAndReleasedForOneFrameEach) {
    Frame({InputEvent::MouseDown({10, 20})});
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));

    // A move alone must end the pressed answer but leave the button held.
    Frame({InputEvent::MouseMove({30, 40})});
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));

    Frame({InputEvent::MouseUp({35, 45})});
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());

    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Right));
}

TEST_F(InputStateTest, KeyDownOnlyOnItsFrame) {
    // Scheduled ahead of time, so the bare Frame() calls below pick up the press in frame 1 and
    // the release in frame 3.
    script.PushAt(1, InputEvent::KeyDown(KeyCode::Escape));
    script.PushAt(3, InputEvent::KeyUp(KeyCode::Escape));
    struct Expected {
        bool down, held, up;
    };
    // One row per frame, from 0 to 4. Frame 2 has no events, so only held stays true; frame 3
    // reports the release and held is already false.
    const Expected frames[] = {
        {false, false, false}, {true, true, false},   {false, true, false},
        {false, false, true},  {false, false, false},
    };
    for (const Expected& expected : frames) {
        Frame();
        // Poll has already advanced the script's counter, so the frame just checked is frame() -
        // 1. The key goes in as Escape and is read as kBackKey, so the two must be the same code.
        EXPECT_EQ(Input::GetKeyDown(kBackKey), expected.down) << "frame " << script.frame() - 1;
        EXPECT_EQ(Input::GetKey(kBackKey), expected.held) << "frame " << script.frame() - 1;
        EXPECT_EQ(Input::GetKeyUp(kBackKey), expected.up) << "frame " << script.frame() - 1;
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q));
    }
}

TEST_F(InputStateTest, PressAndReleaseWithinOneFrameReportBoth) {
    // Order matters within the list: down then up leaves nothing held, yet both edges must be
    // seen, or a quick tap between two frames would be lost.
    Frame({InputEvent::KeyDown(KeyCode::T), InputEvent::KeyUp(KeyCode::T),
           InputEvent::MouseDown({1, 1}), InputEvent::MouseUp({1, 1})});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::T));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::T));
    EXPECT_FALSE(Input::GetKey(KeyCode::T));
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(InputStateTest, RepeatedKeyDownWhileHeldIsNotANewPress) {
    Frame({InputEvent::KeyDown(KeyCode::Space)});
    // No release came in between, so the second down finds the key already held and must not count
    // as a press.
    Frame({InputEvent::KeyDown(KeyCode::Space)});
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputStateTest, FirstTouchActsAsMouseAndTouchesEndAfterTheirFrame) {
    Frame({InputEvent::TouchDown(0, {100, 200}), InputEvent::TouchDown(1, {300, 400})});
    // An ASSERT, because the lines below index the touches.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));

    Frame({InputEvent::TouchMove(1, {310, 410})});
    // Finger 0 sent nothing this frame, so its phase falls from Began to Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));  // only the first finger moves it

    Frame({InputEvent::TouchUp(0, {110, 210})});
    // The lifted finger stays in the list for this one frame with phase Ended, so that code
    // polling touches can see it go.
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::mousePosition(), Vector2(110, 210));

    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // With finger 0 gone, finger 1 moves down to index 0: an index is a place in the list and not
    // a finger's identity.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputStateTest, WithMultiTouchOffLaterFingersAreIgnored) {
    Input::SetMultiTouchEnabled(false);
    Frame({InputEvent::TouchDown(0, {1, 1}), InputEvent::TouchDown(1, {2, 2})});
    // Finger 1 was never taken in, so its move and release must change nothing; in particular its
    // release must not let go of the mouse button that finger 0 holds.
    Frame({InputEvent::TouchMove(1, {3, 3}), InputEvent::TouchUp(1, {3, 3})});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButton());
}

TEST_F(InputStateTest, PauseReleasesEverythingHeld) {
    Frame({InputEvent::KeyDown(KeyCode::Q), InputEvent::TouchDown(0, {5, 5})});
    // No key-up or touch-up is sent here; the pause itself has to produce the releases.
    Frame({InputEvent::Pause()});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    // The real release arrives late, after the pause has already ended the touch. It must not
    // bring the touch back or report a second mouse release.
    Frame({InputEvent::Resume(), InputEvent::TouchUp(0, {5, 5})});
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp());
}

TEST_F(InputStateTest, ResetForgetsStateAndRestoresMultiTouch) {
    Input::SetMultiTouchEnabled(false);
    Frame({InputEvent::KeyDown(KeyCode::A), InputEvent::TouchDown(0, {1, 1})});
    Input::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::multiTouchEnabled());
}

TEST_F(InputStateTest, AnyKeyCoversKeysButtonsAndTouchesButNotMotion) {
    struct Case {
        const char* name;
        std::vector<InputEvent> press;
    };
    const Case cases[] = {
        {"key", {InputEvent::KeyDown(KeyCode::M)}},
        {"mouse button", {InputEvent::MouseDown({4, 4}, MouseButton::Right)}},
        {"touch", {InputEvent::TouchDown(0, {4, 4})}},
    };
    for (const Case& c : cases) {
        // The press of the previous case is never released, so without this reset it would still
        // count as held in the next one.
        Input::Reset();
        Frame({InputEvent::MouseMove({9, 9})});
        EXPECT_FALSE(Input::anyKeyDown()) << c.name;
        EXPECT_FALSE(Input::anyKey()) << c.name;
        Frame(c.press);
        EXPECT_TRUE(Input::anyKeyDown()) << c.name;
        EXPECT_TRUE(Input::anyKey()) << c.name;
        Frame();
        EXPECT_FALSE(Input::anyKeyDown()) << c.name << ": only on the frame it went down";
        EXPECT_TRUE(Input::anyKey()) << c.name << ": still held";
    }
}

}  // namespace
}  // namespace engine
