/*
 * Runs scripted events through an InputPump in whole world frames and checks both ends: the input
 * state that a component reads, and the effects on the application, such as screen size, pause
 * callbacks and a quit request. Each event is pushed before the Frame() call that has to consume
 * it.
 */
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputPump.h"
#include "platform/input/ScriptedInput.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

struct PauseProbe : Component {
    std::vector<bool> pauses;
    bool sawDown = false;
    void OnApplicationPause(bool p) override { pauses.push_back(p); }
    // Latches the press, since GetMouseButtonDown lasts one frame and the test looks after Frame()
    // has returned.
    void Update() override { sawDown = sawDown || Input::GetMouseButtonDown(); }
};

class InputPumpTest : public WorldFixture {};

TEST_F(InputPumpTest, EventsReachInputStateAndTheApplication) {
    ScriptedInput script;
    InputPump pump(world(), &script);
    int resumed = 0;
    pump.onResumed = [&] { ++resumed; };
    auto* probe = Make("p")->AddComponent<PauseProbe>();
    script.Push(InputEvent::MouseDown({10, 20}));
    script.Push(InputEvent::Resized(600, 900));
    Frame();
    EXPECT_TRUE(probe->sawDown);
    EXPECT_EQ(InputPump::FrameEvents().size(), 2u);
    EXPECT_EQ(Screen::width(), 600);
    script.Push(InputEvent::Pause());
    Frame();
    script.Push(InputEvent::Resume());
    Frame();
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(resumed, 1);
    Frame();
    EXPECT_TRUE(InputPump::FrameEvents().empty());
    script.Push(InputEvent::Quit());
    Frame();
    EXPECT_TRUE(world().quitRequested());
}

}  // namespace
