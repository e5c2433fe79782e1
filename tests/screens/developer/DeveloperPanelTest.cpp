// The developer panel and keys: off for players, working with the developer
// switch, in the running game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/marks/IWordSearchReveal.h"
#include "board/verdict/MatchedWordHandler.h"
#include "platform/device/Screen.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/developer/ScreenShot.h"
#include "screens/support/FakeServices.h"
#include "screens/support/GameFixture.h"
#include "state/config/GameConfig.h"
#include "state/data/LevelData.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "support/TempFolder.h"

namespace {

// Stands in for the board's word search and counts the calls. Since it replaces the interface the
// T key reaches, a test can tell by the count alone whether the key was answered, whatever the
// board shows.
struct FakeWordSearch : IWordSearchReveal {
    int reveals = 0;
    void RandomRevealOneWord() override { ++reveals; }
};

class DeveloperPanelTest : public screens_test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseDeveloperSwitch();
    }
    void TearDown() override {
        GameFixture::TearDown();
        // The screenshot test shrinks the process-wide screen, so the size is put back here for
        // the tests that follow. It comes last, once the base fixture has finished its own
        // teardown.
        engine::Screen::Reset();
    }
    // The switch and the data folder are process-wide; a world's end resets them.
    void UseDeveloperSwitch() {
        // Takes the value of developer_, so a derived fixture chooses the mode by setting that
        // field before SetUp gets here.
        GameConfig::TestMode = developer_;
        GameConfig::SetDataFolder(data_.Path());
    }
    bool Click(const std::string& button) {
        return game().Click("Developer/Panel/" + button);
    }
    static int Level() { return GameInfoHolder::Instance->currentLevel()->order; }
    static float Coins() { return GameData::Instance->CoinBalance(); }

    bool developer_ = true;
    testing_support::TempFolder data_{"tessaly-developer"};
};

class PlayerTest : public DeveloperPanelTest {
  protected:
    void SetUp() override {
        // Must precede the base SetUp, which copies developer_ into the global switch. Set
        // afterwards, the panel test would run as a developer.
        developer_ = false;
        DeveloperPanelTest::SetUp();
    }
};

TEST_F(PlayerTest, NoPanelAndNoKeysWithoutTheSwitch) {
    // A failed ASSERT inside a helper leaves just the helper. The wrapper ends the test as well,
    // so the later steps don't run against a screen that was not reached.
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    EXPECT_EQ(game().Find("Developer/Panel"), nullptr);
    FakeWordSearch grid;
    world().Provide<IWordSearchReveal>(&grid);
    game().Tap(engine::KeyCode::Q);
    game().Tap(engine::KeyCode::T);
    game().Advance(0.2);
    // Q would have created the screenshot folder, so its absence shows that the key was ignored.
    EXPECT_FALSE(std::filesystem::exists(data_.Path() / ScreenShot::kFolder));
    EXPECT_EQ(grid.reveals, 0);
}

TEST_F(DeveloperPanelTest, CoinsAndLevelSteppingBothWaysWithinTheLevels) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NE(game().Find("Developer/Panel"), nullptr);
    const float coins = Coins();
    ASSERT_TRUE(Click("Coins"));
    EXPECT_FLOAT_EQ(Coins(), coins + 500);

    // At level 1 there is no previous level.
    ASSERT_TRUE(Click("Previous"));
    game().Advance(1);
    EXPECT_EQ(Presented(), SceneType::Home);
    EXPECT_EQ(GameData::Instance->LastPlayingLevelOrder(), 1);

    ASSERT_TRUE(Click("Next"));
    game().Advance(1.5);
    EXPECT_EQ(Presented(), SceneType::GamePlay);
    EXPECT_EQ(Level(), 2);
    // 500 from the Coins button and 500 from this step forward. The Previous tap at level 1 added
    // nothing.
    EXPECT_FLOAT_EQ(Coins(), coins + 1000);
    ASSERT_TRUE(Click("Next"));
    game().Advance(1.5);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Presented(), SceneType::GamePlay);
    ASSERT_TRUE(Click("Previous"));
    game().Advance(1.5);
    EXPECT_EQ(Level(), 2);
    // Two steps forward and one Coins tap make 3 x 500 = 1500; the step back left the balance
    // alone.
    EXPECT_FLOAT_EQ(Coins(), coins + 1500) << "no coins for a step back";

    // The developer's word: the board finds one by itself.
    const size_t found = MatchedWordHandler::Instance->matchedLevelWord.size();
    ASSERT_TRUE(Click("Word"));
    game().Advance(3);
    // Compares with the count taken just before the tap, because the test does not depend on which
    // word gets found.
    EXPECT_GT(MatchedWordHandler::Instance->matchedLevelWord.size(), found);

    // After the last level nothing more: no level, no coins.
    ASSERT_TRUE(Click("Unlock"));
    const int last = LevelData::Instance->LevelCount();
    EXPECT_EQ(GameData::Instance->UnlockLevel(), last);
    const float before = Coins();
    ASSERT_TRUE(Click("Next"));
    game().Advance(1);
    // With every level unlocked, Next has nowhere to go: the order stays at the last level and the
    // balance is the one read before the tap.
    EXPECT_EQ(GameData::Instance->LastPlayingLevelOrder(), last);
    EXPECT_FLOAT_EQ(Coins(), before);
}

TEST_F(DeveloperPanelTest, WallpaperAdAndTheHideButton) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Over the main scene's own ad manager.
    screens_test::FakeAds ads;
    world().Provide<IAdService>(&ads);
    ASSERT_TRUE(Click("Wallpaper"));
    // The first tap lands on index 0 and the second on 1, so the index moves one step per tap.
    EXPECT_EQ(GameConfig::bgindex, 0);
    ASSERT_TRUE(Click("Wallpaper"));
    EXPECT_EQ(GameConfig::bgindex, 1);

    ASSERT_TRUE(Click("Ad"));
    EXPECT_EQ(ads.interstitialShows, 0) << "none is ready";
    ads.interstitialReady = true;
    ASSERT_TRUE(Click("Ad"));
    EXPECT_EQ(ads.interstitialShows, 1);

    ASSERT_TRUE(Click("Hide"));
    game().Advance(0.3);
    // Hiding takes effect between 0.3 s and 0.6 s after the tap; the two checks bracket that
    // delay.
    EXPECT_NE(game().Find("Developer/Panel"), nullptr);
    game().Advance(0.3);
    EXPECT_EQ(game().Find("Developer/Panel"), nullptr);
}

TEST_F(DeveloperPanelTest, ScreenshotsNumberedInTheDataFolderAcrossARestart) {
    engine::Screen::SetSize(180, 320);  // small pictures draw fast
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    game().Tap(engine::KeyCode::Q);
    game().Tap(engine::KeyCode::Q);
    const std::filesystem::path folder = data_.Path() / ScreenShot::kFolder;
    EXPECT_TRUE(std::filesystem::exists(folder / "0_ScreenShot.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "1_ScreenShot.png"));
    // The stored value is the number of the next picture: after files 0 and 1 it is 2.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameData::screenShotIdKey, 0), 2);

    Restart();
    // The restart ended the old world and with it the switch and the folder. They have to be set
    // again before the main scene opens.
    UseDeveloperSwitch();
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    game().Tap(engine::KeyCode::Q);
    // Numbering goes on from the stored 2. Starting again at 0 would have overwritten the first
    // picture.
    EXPECT_TRUE(std::filesystem::exists(folder / "2_ScreenShot.png"));
    EXPECT_EQ(ScreenShot::FileFor(data_.Path(), 7), folder / "7_ScreenShot.png");

    FakeWordSearch grid;
    world().Provide<IWordSearchReveal>(&grid);
    game().Tap(engine::KeyCode::T);
    EXPECT_EQ(grid.reveals, 1);
}

}  // namespace
