/*
 * Checks that ScriptedInput hands out events by frame, where each Poll is one frame and moves the
 * counter on by one. Push aims at the current frame and PushAt at a numbered one.
 */
#include "platform/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<KeyCode> PollKeys(ScriptedInput& input) {
    std::vector<InputEvent> events;
    input.Poll(events);
    std::vector<KeyCode> keys;
    for (const InputEvent& event : events)
        keys.push_back(event.key);
    return keys;
}

TEST(ScriptedInput, DeliversEventsAtTheirFramesInPushOrder) {
    ScriptedInput input;
    // Pushed out of frame order on purpose. The two events for frame 2 must still come out as B,
    // then C.
    input.PushAt(2, InputEvent::KeyDown(KeyCode::B));
    input.Push(InputEvent::KeyDown(KeyCode::A));
    input.PushAt(2, InputEvent::KeyUp(KeyCode::C));
    input.PushAt(1, InputEvent::KeyDown(KeyCode::D));

    EXPECT_EQ(PollKeys(input), std::vector<KeyCode>{KeyCode::A});
    EXPECT_EQ(PollKeys(input), std::vector<KeyCode>{KeyCode::D});
    EXPECT_EQ(PollKeys(input), (std::vector<KeyCode>{KeyCode::B, KeyCode::C}));
    EXPECT_TRUE(PollKeys(input).empty());
    EXPECT_TRUE(input.Empty());
    EXPECT_EQ(input.frame(), 4u);
}

TEST(ScriptedInput, EventForAPastFrameComesWithTheNextPoll) {
    ScriptedInput input;
    // Two empty polls bring the counter to 2, so frame 0 is already past when the event is pushed.
    PollKeys(input);
    PollKeys(input);
    input.PushAt(0, InputEvent::KeyDown(KeyCode::Escape));
    EXPECT_EQ(PollKeys(input), std::vector<KeyCode>{KeyCode::Escape});
}

}  // namespace
}  // namespace engine
