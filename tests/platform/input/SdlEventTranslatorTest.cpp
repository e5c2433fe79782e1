/*
 * Feeds hand-built SDL events to SdlEventTranslator and checks the engine events that come out,
 * including those that must yield nothing. The helper functions fill in just the fields a case
 * needs on a zeroed SDL_Event, so no window or SDL start-up is involved. The translator keeps
 * state between events: the window size, the fingers that are down, and whether the application is
 * paused. That is why most tests send a sequence through one translator and compare the whole
 * output list.
 */
#include "platform/input/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <vector>
#include "support/CaseNames.h"

namespace engine {
namespace {

// x and y are fractions of the window from 0 to 1, as SDL reports touches. The touch device id is
// fixed, so fingers differ by finger id alone.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// A nonzero repeat marks a key-down that the system generated while the key was held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// Passing SDL_TOUCH_MOUSEID as which makes the click one that SDL synthesised from a touch.
SDL_Event MouseClick(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

class SdlTranslatorTest : public ::testing::Test {
  protected:
    // Gathers the output of all the events in one list. The translator is the fixture's, so window
    // size and finger ids carry over to later calls in the same test.
    std::vector<InputEvent> Translate(std::initializer_list<SDL_Event> events) {
        std::vector<InputEvent> out;
        for (const SDL_Event& event : events)
            translator.Translate(event, out);
        return out;
    }

    SdlEventTranslator translator;
};

struct TouchScaleCase {
    int width, height;
    float x, y;
    Vector2 expected;
};

class TouchScaleTest : public ::testing::TestWithParam<TouchScaleCase> {};

TEST_P(TouchScaleTest, ScalesNormalisedTouchByWindowSize) {
    const TouchScaleCase& c = GetParam();
    SdlEventTranslator translator;
    translator.SetWindowSize(c.width, c.height);
    std::vector<InputEvent> out;
    translator.Translate(Finger(SDL_FINGERDOWN, 7, c.x, c.y), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::PointerDown);
    // SDL's finger id 7 becomes pointer 0, the first free small id.
    EXPECT_EQ(out[0].pointerId, 0);
    EXPECT_FLOAT_EQ(out[0].position.x, c.expected.x);
    EXPECT_FLOAT_EQ(out[0].position.y, c.expected.y);
}

// Each position is fraction times size: 0.5 of 1080 is 540 and 0.25 of 1920 is 480. The other rows
// take the ends of the range, where 1 gives the full width or height, not one less.
INSTANTIATE_TEST_SUITE_P(Windows, TouchScaleTest,
                         ::testing::Values(TouchScaleCase{1080, 1920, 0.5f, 0.25f, {540, 480}},
                                           TouchScaleCase{540, 960, 0, 1, {0, 960}},
                                           TouchScaleCase{800, 600, 1, 0, {800, 0}}),
    [](const ::testing::TestParamInfo<TouchScaleCase>& testInfo) {
        // GoogleTest allows only letters, digits and underscores in these names, so the fractions
        // go through NumberName rather than being printed with a dot.
        const TouchScaleCase& c = testInfo.param;
        return std::to_string(c.width) + "x" + std::to_string(c.height) + "_at_" +
               testing_support::NumberName(c.x) + "_" + testing_support::NumberName(c.y);
    });

TEST_F(SdlTranslatorTest, ResizeChangesTouchScale) {
    translator.SetWindowSize(100, 100);
    // The finger follows the resize in the same batch, so it must use the new size: half of 400 by
    // 200 is (200, 100), where the old size would give (50, 50).
    auto out = Translate(
        {Window(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 200), Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, InputEventType::WindowResized);
    EXPECT_EQ(out[0].width, 400);
    EXPECT_EQ(out[0].height, 200);
    EXPECT_EQ(out[1].position, Vector2(200, 100));
}

TEST_F(SdlTranslatorTest, FingersGetSmallIdsThatAreReusedAfterRelease) {
    translator.SetWindowSize(10, 10);
    // Finger 900 takes id 0 and 901 takes 1. Lifting 900 frees 0, which goes to 902, while 901
    // keeps 1 for its later motion. Finger 555 never went down and has no id.
    auto out =
        Translate({Finger(SDL_FINGERDOWN, 900, 0, 0), Finger(SDL_FINGERDOWN, 901, 0, 0),
                   Finger(SDL_FINGERUP, 900, 0, 0), Finger(SDL_FINGERDOWN, 902, 0, 0),
                   Finger(SDL_FINGERMOTION, 901, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 555, 0, 0)});
    ASSERT_EQ(out.size(), 5u);  // the unknown finger's motion is dropped
    EXPECT_EQ(out[0].pointerId, 0);
    EXPECT_EQ(out[1].pointerId, 1);
    EXPECT_EQ(out[2].type, InputEventType::PointerUp);
    EXPECT_EQ(out[2].pointerId, 0);
    EXPECT_EQ(out[3].pointerId, 0);
    EXPECT_EQ(out[4].type, InputEventType::PointerMove);
    EXPECT_EQ(out[4].pointerId, 1);
}

TEST_F(SdlTranslatorTest, MouseEventsMadeFromTouchAreDropped) {
    // Touches already arrive as finger events, so letting the synthesised click through would
    // report one tap twice. The X1 release yields nothing either, which leaves only the right
    // button.
    auto out = Translate({MouseClick(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6, SDL_TOUCH_MOUSEID),
                          MouseClick(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 7, 8),
                          MouseClick(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 7, 8)});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].pointerId, kMousePointerId);
    EXPECT_EQ(out[0].button, MouseButton::Right);
    EXPECT_EQ(out[0].position, Vector2(7, 8));
}

TEST_F(SdlTranslatorTest, KeysMapEscapeAndBackAndDropRepeats) {
    // Five events give three: the repeated Escape and F13 are left out. Escape and Android's back
    // key both come out as kBackKey, so game code tests a single key.
    auto out = Translate({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE, 1),
                          Key(SDL_KEYUP, SDLK_AC_BACK), Key(SDL_KEYDOWN, SDLK_q),
                          Key(SDL_KEYDOWN, SDLK_F13)});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].type, InputEventType::KeyDown);
    EXPECT_EQ(out[0].key, kBackKey);
    EXPECT_EQ(out[1].type, InputEventType::KeyUp);
    EXPECT_EQ(out[1].key, kBackKey);
    EXPECT_EQ(out[2].key, KeyCode::Q);
}

TEST_F(SdlTranslatorTest, PauseAndResumeAreReportedOncePerChange) {
    // Minimising pauses and restoring resumes; the focus gain and the first SHOWN then find
    // nothing to change. HIDDEN pauses again, the second MINIMIZED adds nothing, and the last
    // SHOWN resumes.
    auto out = Translate({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
                          Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                          Window(SDL_WINDOWEVENT_SHOWN), Window(SDL_WINDOWEVENT_HIDDEN),
                          Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_SHOWN)});
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].type, InputEventType::Pause);
    EXPECT_EQ(out[1].type, InputEventType::Resume);
    EXPECT_EQ(out[2].type, InputEventType::Pause);
    EXPECT_EQ(out[3].type, InputEventType::Resume);
}

TEST_F(SdlTranslatorTest, LosingTheKeyboardFocusIsNoPause) {
    // Another window took the focus; this one is still on screen.
    auto out = Translate({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                          Window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace engine
