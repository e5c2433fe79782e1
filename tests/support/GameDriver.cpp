#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/device/Screen.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"

namespace testing_support {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

GameDriver::GameDriver(engine::World& world)
    : world_(world), pump_(std::make_unique<engine::InputPump>(world, &input_)) {
    engine::Input::Reset();
}

GameDriver::~GameDriver() {
    pump_.reset();
    engine::Input::Reset();
}

engine::GameObject* GameDriver::Find(std::string_view path) const {
    return world_.Find(path);
}

engine::Vector2 GameDriver::WindowPoint(const engine::Transform* transform) {
    engine::Vector2 corners[4];
    transform->GetWorldCorners(corners);
    const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    return {centre.x, static_cast<float>(engine::Screen::height()) - centre.y};
}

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
    Push(engine::InputEvent::MouseUp(engine::Input::mousePosition()));
}

void GameDriver::Click(const engine::GameObject* object) {
    ASSERT_NE(object, nullptr) << "nothing to click";
    const engine::Vector2 point = WindowPoint(object->transform());
    Push(engine::InputEvent::MouseDown(point));
    Push(engine::InputEvent::MouseUp(point));
}

void GameDriver::Click(std::string_view path) {
    engine::GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << "no object " << std::string(path);
    Click(object);
}

void GameDriver::Drag(const std::vector<const engine::Transform*>& path) {
    ASSERT_FALSE(path.empty()) << "an empty drag";
    Press(path.front());
    for (size_t i = 1; i < path.size(); ++i)
        MoveTo(path[i]);
    Push(engine::InputEvent::MouseUp(WindowPoint(path.back())));
}

void GameDriver::PressBack() {
    Push(engine::InputEvent::KeyDown(engine::kBackKey));
    Push(engine::InputEvent::KeyUp(engine::kBackKey));
}

void GameDriver::PauseAndResume() {
    Push(engine::InputEvent::Pause());
    Push(engine::InputEvent::Resume());
}

void GameDriver::Frame() {
    world_.Step(kFrame);
}

void GameDriver::Advance(double seconds) {
    world_.Advance(seconds, kFrame);
}

bool GameDriver::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
        if (done()) return true;
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace testing_support
