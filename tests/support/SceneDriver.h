#pragma once
// Drives a running world the way a player does: scripted keys and mouse
// events through the real input pump, clicks on interface objects found by
// path through real hit-testing, application pause and resume, and frames
// of 1/60 s.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/World.h"
#include "platform/input/InputPump.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"

namespace testing_support {

class SceneDriver {
  public:
    explicit SceneDriver(engine::World& world);
    ~SceneDriver();

    void Frame(int count = 1);
    void Seconds(double seconds);
    // Frames until the condition holds; false when `maxSeconds` passed first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    void KeyDown(engine::KeyCode key);
    void KeyUp(engine::KeyCode key);
    // Down in the next frame, up in the one after.
    void Tap(engine::KeyCode key);
    void Hold(engine::KeyCode key, double seconds);

    // The screen centre of an interface object (window pixels, y down).
    bool CentreOf(const std::string& path, engine::Vector2* at) const;
    // Presses and releases the mouse over the object; false when it is
    // missing or inactive.
    bool Click(const std::string& path);
    bool PointerDown(const std::string& path);
    bool PointerUp(const std::string& path);
    void MouseDown(engine::Vector2 windowPixels);
    void MouseUp(engine::Vector2 windowPixels);

    void Pause();
    void Resume();

    engine::ScriptedInput& script() { return script_; }

  private:
    engine::World& world_;
    engine::ScriptedInput script_;
    std::unique_ptr<engine::InputPump> pump_;
};

}  // namespace testing_support
