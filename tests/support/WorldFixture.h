#pragma once
// A fresh world for each test: stepped clock, seeded random, the built
// content folder for resources, and every log line captured.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/store/MemorySettingsBackend.h"
#include "platform/store/SettingsStore.h"

namespace testing_support {

class WorldFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& world() { return *world_; }
    // Runs frames of 1/60 s for the given seconds.
    void Advance(double seconds) { world_->Advance(seconds); }
    void Frame() { world_->Step(1.0f / 60.0f); }
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return world_->CreateGameObject(name, parent ? parent->transform() : nullptr);
    }

    // For work on other threads (a local server, an HTTP client): frames of
    // 1/60 s with a little real time each, until `done` or `gameSeconds` of
    // game time have passed.
    bool StepUntil(const std::function<bool()>& done, double gameSeconds);
    // Frames run while `span` of real time passes (so that a late answer could land).
    void LetRealTimePass(std::chrono::milliseconds span);
    // Frames run until `done`, for at most `limit` of real time.
    bool WaitFor(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(3));

    // The settings store of the test (in memory; PlayerPrefs routes to it).
    engine::SettingsStore& store() { return *store_; }
    // Replaces the store with a fresh one over the values saved so far, as a
    // restart of the game would see them.
    void RestartStore();

    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<engine::SettingsStore> store_;
    engine::MemorySettingsBackend* backend_ = nullptr;  // owned by store_
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
