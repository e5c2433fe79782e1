// A headless run does not depend on how fast the interface texts' worker is.
#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/engine/World.h"
#include "platform/res/Resources.h"
#include "platform/ui/Text.h"
#include "screens/scenes/GameScenes.h"
#include "state/config/GameConfig.h"
#include "support/WorldFixture.h"

namespace {

class HeadlessRunTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameConfig::SetHostOverride("http://127.0.0.1:9");
        // Texts that take the worker a long while to parse.
        std::string texts = R"({"play": "Play", "level_x": "Level {0}", "padding": [0)";
        // Each round adds 8 characters, so the padding array grows to about 16 million characters,
        // all of which must be parsed before the texts are complete.
        for (int i = 0; i < 2'000'000; ++i)
            texts += ",1234567";
        texts += "]}";
        // The texts are put in memory under their resource name before the scenes are registered
        // and loaded, so they are there when loading starts.
        engine::Resources::Put("Language/ust", texts);
        screens::RegisterGameScenes(world());
    }
    void TearDown() override {
        WorldFixture::TearDown();
        engine::Resources::ClearMemory();
        GameConfig::SetHostOverride("");
    }

    engine::FakeDeviceLanguage language_{"English"};
};

TEST_F(HeadlessRunTest, TheHomeCaptionIsWrittenTheFrameAfterTheMainSceneLoads) {
    // Makes each frame end wait for the workers. Without it the two frames below could pass while
    // the texts are still being parsed, and the caption would depend on timing.
    app::WaitForWorkersAtFrameEnd(world());
    world().LoadSceneNow(screens::kMainScene);
    Frame();
    Frame();
    engine::GameObject* caption = world().Find("Home/LevelText");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<engine::ui::Text>()->text, "Play");
}

}  // namespace
