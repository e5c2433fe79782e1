#include "support/WorldFixture.h"

#include <iostream>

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
    backend_ = backend.get();
    store_ = std::make_unique<engine::SettingsStore>(std::move(backend));
    engine::PlayerPrefs::Use(store_.get());
}

void WorldFixture::RestartStore() {
    store_->Save();
    const engine::SettingsValues saved = backend_->Saved();
    auto backend = std::make_unique<engine::MemorySettingsBackend>(saved);
    backend_ = backend.get();
    engine::PlayerPrefs::Use(nullptr);
    store_ = std::make_unique<engine::SettingsStore>(std::move(backend));
    engine::PlayerPrefs::Use(store_.get());
}

void WorldFixture::TearDown() {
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
