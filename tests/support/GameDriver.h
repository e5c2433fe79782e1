#pragma once
// Plays a world as a player would: pointer presses, moves and releases that
// go through the real input pump and the interface's hit-testing, the back
// key, going to the background and back, and time. Objects are found by name
// or slash path, as the scenes name them; a point on an object is the centre
// of its rectangle in window pixels (y downward).
//
// RunUntil gives worker threads (the interface texts' parser) a little real
// time at every frame; everything else is stepped game time.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/input/InputPump.h"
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

    // An active object by name or path; null when there is none.
    engine::GameObject* Find(std::string_view path) const;
    // The centre of a rectangle in window pixels.
    static engine::Vector2 WindowPoint(const engine::Transform* transform);

    // One frame each: press, move onto, release (where the pointer is).
    void Press(const engine::Transform* at);
    void MoveTo(const engine::Transform* at);
    void Release();
    // Press and release on an object (a failure when it is missing).
    void Click(const engine::GameObject* object);
    void Click(std::string_view path);
    // Press on the first, move over the others one frame each, release on the last.
    void Drag(const std::vector<const engine::Transform*>& path);
    template <class C>
    void Drag(const std::vector<C*>& path) {
        std::vector<const engine::Transform*> transforms;
        for (const C* part : path)
            transforms.push_back(part->transform());
        Drag(transforms);
    }
    // The phone's back key, down and up.
    void PressBack();
    // The window is minimised, then restored (the application pauses, then resumes).
    void PauseAndResume();

    void Frame();
    void Advance(double seconds);
    // Runs frames until `done`; false when `seconds` of game time passed first.
    bool RunUntil(const std::function<bool()>& done, double seconds);

  private:
    void Push(const engine::InputEvent& event);

    engine::World& world_;
    engine::ScriptedInput input_;
    std::unique_ptr<engine::InputPump> pump_;
};

}  // namespace testing_support
