#include "support/WorldFixture.h"

#include <iostream>

#include "platform/engine/Random.h"
#include "platform/res/Resources.h"

namespace testing_support {

void WorldFixture::SetUp() {
    log_ = std::make_unique<engine::LogCapture>();
    world_ = std::make_unique<engine::World>();
    engine::Random::InitState(20261227);
    engine::Resources::SetRoot(TESSALY_CONTENT_DIR);
}

void WorldFixture::TearDown() {
    world_.reset();
    if (HasFailure()) {
        for (const auto& line : log_->Lines()) {
            std::cerr << "  log[" << engine::LogLevelName(line.level) << "] " << line.text << "\n";
        }
    }
    log_.reset();
}

}  // namespace testing_support
