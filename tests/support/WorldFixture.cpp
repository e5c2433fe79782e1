/*
 * Sets up and dismantles the world, log capture and settings store around a test, and drives
 * frames against game time or the wall clock. SetUp points PlayerPrefs at a store kept in memory,
 * RestartStore swaps that store mid-test, and TearDown detaches it before it is freed. The waiting
 * helpers share one pattern: sleep briefly, run one frame, look again.
 */
#include "support/WorldFixture.h"

#include <iostream>
#include <thread>

#include "platform/engine/Random.h"
#include "platform/store/MemorySettingsBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/res/Resources.h"

namespace testing_support {

void WorldFixture::SetUp() {
    log_ = std::make_unique<engine::LogCapture>();
    world_ = std::make_unique<engine::World>();
    engine::Random::InitState(20261227);
    engine::Resources::SetRoot(TESSALY_CONTENT_DIR);
    auto backend = std::make_unique<engine::MemorySettingsBackend>();
    // The raw pointer is taken before the move, because the store owns the backend from the next
    // line on.
    backend_ = backend.get();
    store_ = std::make_unique<engine::SettingsStore>(std::move(backend));
    engine::PlayerPrefs::Use(store_.get());
}

void WorldFixture::RestartStore() {
    store_->Save();
    // A copy, since replacing store_ below destroys the old backend.
    const engine::SettingsValues saved = backend_->Saved();
    auto backend = std::make_unique<engine::MemorySettingsBackend>(saved);
    backend_ = backend.get();
    // Detached first, so PlayerPrefs never points at the store that the next assignment destroys.
    engine::PlayerPrefs::Use(nullptr);
    store_ = std::make_unique<engine::SettingsStore>(std::move(backend));
    engine::PlayerPrefs::Use(store_.get());
}

bool WorldFixture::StepUntil(const std::function<bool()>& done, double gameSeconds) {
    const double end = world_->time().time + gameSeconds;
    while (world_->time().time < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    // Asked once more, since the last frame may have fulfilled the condition just as time ran out.
    return done();
}

void WorldFixture::LetRealTimePass(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frame();
    }
}

bool WorldFixture::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    return done();
}

void WorldFixture::TearDown() {
    // The world goes first, so that objects being destroyed still find PlayerPrefs and the log in
    // place.
    world_.reset();
    engine::PlayerPrefs::Use(nullptr);
    store_.reset();
    if (HasFailure()) {
        for (const auto& line : log_->Lines()) {
            std::cerr << "  log[" << engine::LogLevelName(line.level) << "] " << line.text << "\n";
        }
    }
    log_.reset();
}

}  // namespace testing_support
