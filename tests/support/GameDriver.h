#pragma once
// Plays a world as a player would: pointer presses, moves and releases and
// keys that go through the real input pump and the interface's hit-testing,
// the back key, going to the background and back, and time. Objects are found
// by name or slash path, as the scenes name them; a point on an object is the
// centre of its rectangle in window pixels (y downward), read after the root
// canvases are laid out.
//
// The steps named after a gesture (Press, Click, Drag, Tap, PressBack ...) run
// their frames; the raw events (KeyDown, MouseDown ...) only queue and wait for
// the next frame. RunUntil gives worker threads (the interface texts' parser)
// a little real time at every frame; everything else is stepped game time.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/input/InputPump.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"

namespace engine {
class World;
}

namespace testing_support {

class GameDriver {
  public:
    explicit GameDriver(engine::World& world);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    engine::World& world() const { return world_; }
    engine::ScriptedInput& input() { return input_; }

    // --- finding ----------------------------------------------------------------
    // An active object by name or path; null when there is none.
    engine::GameObject* Find(std::string_view path) const;
    // The centre of a rectangle in window pixels.
    engine::Vector2 WindowPoint(const engine::Transform* transform) const;
    // The centre of an active object; false when there is none.
    bool CentreOf(std::string_view path, engine::Vector2* at) const;

    // --- pointer ----------------------------------------------------------------
    // One frame each: press on, move onto, release (where the pointer is).
    void Press(const engine::Transform* at);
    void MoveTo(const engine::Transform* at);
    void Release();
    // Press and release on an object, a frame each; false when it is missing
    // or inactive.
    bool Click(const engine::GameObject* object);
    bool Click(std::string_view path);
    bool PointerDown(std::string_view path);
    bool PointerUp(std::string_view path);
    // Press on the first, move over the others one frame each, release on the last.
    void Drag(const std::vector<const engine::Transform*>& path);
    template <class C>
    void Drag(const std::vector<C*>& path) {
        std::vector<const engine::Transform*> transforms;
        for (const C* part : path)
            transforms.push_back(part->transform());
        Drag(transforms);
    }
    // Queued for the next frame: a move to the point and a press; a release.
    void MouseDown(engine::Vector2 windowPixels);
    void MouseUp(engine::Vector2 windowPixels);

    // --- keys -----------------------------------------------------------------------
    // Queued for the next frame.
    void KeyDown(engine::KeyCode key);
    void KeyUp(engine::KeyCode key);
    // Down in the next frame, up in the one after.
    void Tap(engine::KeyCode key);
    // Down, held for `seconds`, then up in one more frame.
    void Hold(engine::KeyCode key, double seconds);
    // The phone's back key, tapped.
    void PressBack() { Tap(engine::kBackKey); }

    // --- application ------------------------------------------------------------
    // The window is minimised / restored: the application pauses / resumes.
    void Pause();
    void Resume();
    void PauseAndResume();

    // --- time -------------------------------------------------------------------------
    void Frame(int count = 1);
    void Advance(double seconds);
    void Seconds(double seconds) { Advance(seconds); }
    // Runs frames until `done`; false when `seconds` of game time passed first.
    bool RunUntil(const std::function<bool()>& done, double seconds);

  private:
    void Push(const engine::InputEvent& event);

    engine::World& world_;
    engine::ScriptedInput input_;
    std::unique_ptr<engine::InputPump> pump_;
};

}  // namespace testing_support
