/*
 * Queues scripted input events and steps the world so that they take effect. KeyDown, KeyUp,
 * MouseDown and MouseUp only queue, and the caller must run a frame afterwards. The tap, hold,
 * pointer, pause and resume calls step the world themselves. Pointer calls turn an object path
 * into window pixels through CentreOf first.
 */
#include "support/SceneDriver.h"

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Canvas.h"

namespace testing_support {

// The pump keeps to the address of script_, which is declared before pump_ and so is built first
// and destroyed last.
SceneDriver::SceneDriver(engine::World& world)
    : world_(world), pump_(std::make_unique<engine::InputPump>(world, &script_)) {}

SceneDriver::~SceneDriver() = default;

void SceneDriver::Frame(int count) {
    for (int i = 0; i < count; ++i)
        world_.Step(1.0f / 60.0f);
}

void SceneDriver::Seconds(double seconds) {
    world_.Advance(seconds);
}

bool SceneDriver::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    return world_.RunUntil(condition, maxSeconds);
}

void SceneDriver::KeyDown(engine::KeyCode key) {
    script_.Push(engine::InputEvent::KeyDown(key));
}

void SceneDriver::KeyUp(engine::KeyCode key) {
    script_.Push(engine::InputEvent::KeyUp(key));
}

// A frame runs between the two events, so the world sees the key held for one step before it goes
// up.
void SceneDriver::Tap(engine::KeyCode key) {
    KeyDown(key);
    Frame();
    KeyUp(key);
    Frame();
}

void SceneDriver::Hold(engine::KeyCode key, double seconds) {
    KeyDown(key);
    Seconds(seconds);
    KeyUp(key);
    // One more frame, so the release is handled before Hold returns.
    Frame();
}

bool SceneDriver::CentreOf(const std::string& path, engine::Vector2* at) const {
    engine::GameObject* o = world_.Find(path);
    if (!o || !o->activeInHierarchy()) return false;
    // Layout runs before the corners are read, so a change made since the last frame is included.
    engine::ui::Canvas::LayoutRootCanvases(world_);
    engine::Vector2 corners[4];
    o->transform()->GetWorldCorners(corners);
    // Corners 0 and 2 are taken as opposite ones, so their mean is the centre. With a screen 600
    // high, a centre at y 150 becomes 450 in window pixels.
    const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    // Interface space is y upward from the bottom; the window's is downward.
    *at = {centre.x, static_cast<float>(engine::Screen::height()) - centre.y};
    return true;
}

void SceneDriver::MouseDown(engine::Vector2 p) {
    // The move goes first so that the pointer is already at p when the press arrives.
    script_.Push(engine::InputEvent::MouseMove(p));
    script_.Push(engine::InputEvent::MouseDown(p));
}

void SceneDriver::MouseUp(engine::Vector2 p) {
    script_.Push(engine::InputEvent::MouseUp(p));
}

bool SceneDriver::PointerDown(const std::string& path) {
    engine::Vector2 at;
    if (!CentreOf(path, &at)) return false;
    MouseDown(at);
    Frame();
    return true;
}

bool SceneDriver::PointerUp(const std::string& path) {
    engine::Vector2 at;
    // The position is worked out again for the release, so an object that moved after the press is
    // released at its new centre.
    if (!CentreOf(path, &at)) return false;
    MouseUp(at);
    Frame();
    return true;
}

bool SceneDriver::Click(const std::string& path) {
    return PointerDown(path) && PointerUp(path);
}

void SceneDriver::Pause() {
    script_.Push(engine::InputEvent::Pause());
    Frame();
}

void SceneDriver::Resume() {
    script_.Push(engine::InputEvent::Resume());
    Frame();
}

}  // namespace testing_support
