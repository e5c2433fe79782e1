#pragma once
// A world for the game-state tests: the language fixed to English (no device
// locale), in-memory resources dropped after each test, and helpers that pack
// level texts the way the content build does.
#include <string>
#include <vector>

#include "platform/device/DeviceLanguage.h"
#include "platform/res/Resources.h"
#include "state/data/LevelData.h"
#include "state/data/StringZipExtensions.h"
#include "state/lang/BackgroundControl.h"
#include "support/WorldFixture.h"

namespace state_test {

// 8 leading bytes, then the gzip stream of the text.
inline std::string PackText(const std::string& text, const std::string& lead = "TESTLEAD") {
    const auto gz = My::Utilities::StringZipExtensions::Compress(text);
    return lead + std::string(gz.begin(), gz.end());
}

// `count` levels "W1a;W1b---Level 1" ... joined by LF.
inline std::string LevelsText(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        text += "A" + n + ";B" + n + "---Level " + n + "\n";
    }
    return text;
}

class StateFixture : public testing_support::WorldFixture {
  protected:
    void TearDown() override {
        engine::Resources::ClearMemory();
        engine::Resources::ClearCache();
        WorldFixture::TearDown();
    }

    // The device's system language name and locale code for this test.
    void UseLanguage(std::string system, std::string locale) {
        language_.Set(std::move(system), std::move(locale));
    }

    engine::FakeDeviceLanguage language_{"English", ""};

    // A LevelData object over `count` generated English levels.
    LevelData* MakeLevels(int count) {
        engine::Resources::Put("Data/usl", PackText(LevelsText(count)));
        return Make("LevelData")->AddComponent<LevelData>();
    }
};

}  // namespace state_test
