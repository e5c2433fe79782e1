/*
 * Turns gestures into input events and steps the world so that they take effect. Events go into
 * the scripted queue, which the pump was given at construction, and wait there until a frame runs.
 * Gesture methods therefore pair each event with a frame, while the raw ones leave the stepping to
 * the caller. Pointer targets are converted from interface space to window pixels just before use.
 */
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/device/Screen.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Canvas.h"

namespace testing_support {

namespace {
// The fixed step in seconds, shared by all the time methods, so a game second is about 60 frames.
constexpr float kFrame = 1.0f / 60.0f;
}

GameDriver::GameDriver(engine::World& world)
    : world_(world), pump_(std::make_unique<engine::InputPump>(world, &input_)) {
    // Input state is static and outlives a driver, so it is cleared here and again in the
    // destructor.
    engine::Input::Reset();
}

GameDriver::~GameDriver() {
    // The pump holds a pointer to input_, so it goes first, before the shared state is cleared.
    pump_.reset();
    engine::Input::Reset();
}

// --- finding --------------------------------------------------------------------

engine::GameObject* GameDriver::Find(std::string_view path) const {
    return world_.Find(path);
}

engine::Vector2 GameDriver::WindowPoint(const engine::Transform* transform) const {
    engine::ui::Canvas::LayoutRootCanvases(world_);
    engine::Vector2 corners[4];
    transform->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their average is the centre. In a window 1000
    // high, a centre at y 300 becomes 700.
    const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    // Interface space is y upward from the bottom; the window's is downward.
    return {centre.x, static_cast<float>(engine::Screen::height()) - centre.y};
}

bool GameDriver::CentreOf(std::string_view path, engine::Vector2* at) const {
    engine::GameObject* object = Find(path);
    if (!object || !object->activeInHierarchy()) return false;
    *at = WindowPoint(object->transform());
    return true;
}

// --- pointer ---------------------------------------------------------------------

void GameDriver::Push(const engine::InputEvent& event) {
    input_.Push(event);
    Frame();
}

void GameDriver::Press(const engine::Transform* at) {
    Push(engine::InputEvent::MouseDown(WindowPoint(at)));
}

void GameDriver::MoveTo(const engine::Transform* at) {
    Push(engine::InputEvent::MouseMove(WindowPoint(at)));
}

void GameDriver::Release() {
    // The release lands at the last position Input recorded, so the press or move before it must
    // already have had its frame.
    Push(engine::InputEvent::MouseUp(engine::Input::mousePosition()));
}

void GameDriver::MouseDown(engine::Vector2 windowPixels) {
    // The move comes first so that the pointer is already at the point when the press arrives.
    input_.Push(engine::InputEvent::MouseMove(windowPixels));
    input_.Push(engine::InputEvent::MouseDown(windowPixels));
}

void GameDriver::MouseUp(engine::Vector2 windowPixels) {
    input_.Push(engine::InputEvent::MouseUp(windowPixels));
}

bool GameDriver::PointerDown(std::string_view path) {
    engine::Vector2 at;
    if (!CentreOf(path, &at)) return false;
    MouseDown(at);
    Frame();
    return true;
}

bool GameDriver::PointerUp(std::string_view path) {
    engine::Vector2 at;
    // The path is looked up afresh, so an object that went inactive since the press gives false
    // and no release is queued.
    if (!CentreOf(path, &at)) return false;
    MouseUp(at);
    Frame();
    return true;
}

bool GameDriver::Click(const engine::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    // The point is read once, before the press, because the first frame may move or destroy the
    // object; it is not touched afterwards.
    const engine::Vector2 at = WindowPoint(object->transform());
    MouseDown(at);
    Frame();
    MouseUp(at);
    Frame();
    return true;
}

bool GameDriver::Click(std::string_view path) {
    return Click(Find(path));
}

void GameDriver::Drag(const std::vector<const engine::Transform*>& path) {
    // A failed assertion also returns from the function, so front() is never called on an empty
    // path.
    ASSERT_FALSE(path.empty()) << "an empty drag";
    Press(path.front());
    for (size_t i = 1; i < path.size(); ++i)
        MoveTo(path[i]);
    Push(engine::InputEvent::MouseUp(WindowPoint(path.back())));
}

// --- keys ------------------------------------------------------------------------------

void GameDriver::KeyDown(engine::KeyCode key) {
    input_.Push(engine::InputEvent::KeyDown(key));
}

void GameDriver::KeyUp(engine::KeyCode key) {
    input_.Push(engine::InputEvent::KeyUp(key));
}

void GameDriver::Tap(engine::KeyCode key) {
    KeyDown(key);
    // A frame between down and up keeps the two events from arriving in the same step.
    Frame();
    KeyUp(key);
    Frame();
}

void GameDriver::Hold(engine::KeyCode key, double seconds) {
    KeyDown(key);
    Advance(seconds);
    KeyUp(key);
    Frame();
}

// --- application -----------------------------------------------------------------------

void GameDriver::Pause() {
    Push(engine::InputEvent::Pause());
}

void GameDriver::Resume() {
    Push(engine::InputEvent::Resume());
}

void GameDriver::PauseAndResume() {
    Pause();
    Resume();
}

// --- time ------------------------------------------------------------------------------------

void GameDriver::Frame(int count) {
    for (int i = 0; i < count; ++i)
        world_.Step(kFrame);
}

void GameDriver::Advance(double seconds) {
    world_.Advance(seconds, kFrame);
}

bool GameDriver::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
        // The condition is tested before each frame and once more after the loop, so success on
        // the last frame still counts. A quit request ends the wait early with whatever the
        // condition says then.
        if (done() || world_.quitRequested()) return done();
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace testing_support
