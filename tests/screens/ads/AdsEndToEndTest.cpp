// The ads in the running game, headless, over the simulated ad network on a
// virtual clock: interstitials after the levels the policy allows (and
// never after their own pause), the banner once the unlocked level passes
// its threshold, the pause interstitial, and rewarded videos from the play
// screen's video button; the counters and the analytics events match the
// shows that happened.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/ads/AdOverlay.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/shell/ApplicationController.h"
#include "screens/support/GameFixture.h"
#include "services/ads/AdManager.h"
#include "state/app/GUIEventHandler.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "support/SimulatedAds.h"
#include "support/TempFolder.h"

namespace screens_test {
namespace {

using engine::ads::AdKind;

class AdsEndToEndTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        clock_ = std::make_unique<engine::FakeClock>(engine::DateTime::Make(2025, 3, 3, 10));
        engine::AnalyticsSink::SetDataFolder(folder_.Path());
        ads_ = std::make_unique<testing_support::SimulatedAds>(world());
        // A player past the first- and second-play tutorials: nothing holds
        // the heads-up buttons back.
        engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
        engine::PlayerPrefs::SetInt(GameData::firstPlayLevel2Key, 1);
    }
    void TearDown() override {
        engine::AnalyticsSink::Flush();
        engine::AnalyticsSink::SetDataFolder({});
        ads_.reset();
        GameFixture::TearDown();
        clock_.reset();
    }

    engine::ads::AdOverlay* overlay() { return ads_->overlay(); }
    int Opened(AdKind kind) { return ads_->Counts(kind).opened; }

    // Every word of the level in play, then the level-complete screen until
    // its next button is up and the interstitial it asks for (if any) is on
    // the screen.
    void CompleteLevel() {
        ASSERT_NO_FATAL_FAILURE(FindEveryWord());
        ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5));
        game().Advance(2.6);
    }

    void Next() {
        ASSERT_TRUE(game().Click("Complete/NextBtn"));
        ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GamePlay; }, 5));
        game().Advance(1);
    }

    int AnalyticsEvents(const std::string& name) {
        engine::AnalyticsSink::Flush();
        std::istringstream lines(testing_support::ReadFile(engine::AnalyticsSink::FilePath()));
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find("\"event\":\"" + name + "\"") != std::string::npos;
        return count;
    }

    std::unique_ptr<engine::FakeClock> clock_;
    testing_support::TempFolder folder_;
    std::unique_ptr<testing_support::SimulatedAds> ads_;
};

TEST_F(AdsEndToEndTest, InterstitialsFollowThePolicyLevelByLevel) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    int bannerRequests = 0;
    GUIEventHandler::Instance->onBannerADAboutToShow.Add([&] { ++bannerRequests; });

    // Built-in rules: from unlocked level 5, two levels apart below level 30,
    // 90 s apart. Half a minute passes per level.
    const std::vector<bool> expected = {false, false, false, true, false, false, true, false};
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        clock_->Advance(30);
        const int before = Opened(AdKind::Interstitial);
        ASSERT_NO_FATAL_FAILURE(CompleteLevel());
        const bool shown = Opened(AdKind::Interstitial) > before;
        EXPECT_EQ(shown, expected[level - 1]);
        EXPECT_EQ(overlay()->fullScreenUp(), shown);
        if (shown) {
            EXPECT_TRUE(world().paused());
            EXPECT_TRUE(ApplicationController::Instance->applicationPauseByAd);
            if (level == 4) {
                // The player closes it; the next button under it got nothing.
                ASSERT_TRUE(game().Click("AdOverlay/Interstitial/Backdrop"));
                game().Advance(0.2);
                EXPECT_EQ(Presented(), SceneType::GameComplete);
            } else {
                game().Advance(4);  // it closes itself
            }
            EXPECT_FALSE(overlay()->fullScreenUp());
            EXPECT_FALSE(world().paused());
            // Its resume was the game's own: no pause interstitial.
            EXPECT_FALSE(ApplicationController::Instance->applicationPauseByAd);
            EXPECT_EQ(Opened(AdKind::Interstitial), before + 1);
        }
        ASSERT_NO_FATAL_FAILURE(Next());
        // The banner from unlocked level 4 on (after level 3), asked for once.
        EXPECT_EQ(bannerRequests, level >= 3 ? 1 : 0);
        EXPECT_EQ(overlay()->bannerUp(), level >= 3);
    }
    EXPECT_TRUE(log_->Contains("ShouldShowInterstitalAD:afterLevel"));
    EXPECT_TRUE(log_->Contains("ShouldShowInterstitalAD:every2"));
    EXPECT_TRUE(log_->Contains("ShouldShowInterstitalAD:time-60-90"));
    EXPECT_TRUE(log_->Contains("PauseAd:true"));

    // A pause the game did not cause: the interstitial that loaded since.
    game().Advance(2);
    game().PauseAndResume();
    game().Advance(0.5);
    EXPECT_TRUE(overlay()->fullScreenUp());
    game().Advance(4.5);
    EXPECT_FALSE(overlay()->fullScreenUp());
    EXPECT_EQ(Opened(AdKind::Interstitial), 3);

    EXPECT_EQ(GameData::GetFulladCnt(), 3);
    EXPECT_EQ(AnalyticsEvents("FullAdsShow"), 3);
    EXPECT_EQ(ads_->Counts(AdKind::Banner).loads, 1);
}

TEST_F(AdsEndToEndTest, TheBannerTakesItsRoomAtTheBottomOfThePlayScreen) {
    GameData::TrySetLastPlayingLevelOrder(6);
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    game().Advance(3);
    ASSERT_TRUE(overlay()->bannerUp());
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1.5);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    engine::GameObject* panel = game().Find("Play/GamePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->transform()->anchoredPosition().y,
                    0.5f * AdManager::Instance->UIBannerAdHeight() + 30);
}

TEST_F(AdsEndToEndTest, ARewardedVideoFromTheVideoButtonPaysItsCoins) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_TRUE(game().RunUntil([this] { return game().Find("HUD/Btn6/VideoIcon") != nullptr; }, 6));
    const float coins = GameData::Instance->CoinBalance();

    ASSERT_TRUE(game().Click("HUD/Btn6/VideoIcon"));
    game().Advance(0.3);
    ASSERT_NE(game().Find("AdOverlay/RewardedVideo"), nullptr);
    EXPECT_TRUE(world().paused());
    game().Advance(2.1);
    EXPECT_EQ(game().Find("HUD/Btn6/VideoIcon"), nullptr);  // no video ready now
    game().Advance(4.5);  // watched to the end, closed, the outcome half a second later
    EXPECT_EQ(game().Find("AdOverlay/RewardedVideo"), nullptr);
    EXPECT_EQ(GameData::Instance->CoinBalance() - coins, 25.0f);
    EXPECT_EQ(GameData::GetVideoadCnt(), 1);
    EXPECT_EQ(AnalyticsEvents("RewardAdsShow"), 1);

    // The next one, closed early: interrupted, no coins.
    ASSERT_TRUE(game().RunUntil([this] { return game().Find("HUD/Btn6/VideoIcon") != nullptr; }, 6));
    int interrupted = 0;
    GUIEventHandler::Instance->onRewardVideoInterrupted.Add([&] { ++interrupted; });
    ASSERT_TRUE(game().Click("HUD/Btn6/VideoIcon"));
    game().Advance(1);
    ASSERT_TRUE(game().Click("AdOverlay/RewardedVideo/Backdrop"));
    game().Advance(1);
    EXPECT_EQ(interrupted, 1);
    EXPECT_EQ(GameData::Instance->CoinBalance() - coins, 25.0f);
    EXPECT_EQ(GameData::GetVideoadCnt(), 2);
    EXPECT_EQ(AnalyticsEvents("RewardAdsShow"), 2);
    EXPECT_EQ(Opened(AdKind::Interstitial), 0);  // the videos' pauses ask for none

    // Leaving play hides the button.
    ASSERT_TRUE(game().RunUntil([this] { return game().Find("HUD/Btn6/VideoIcon") != nullptr; }, 6));
    game().PressBack();
    game().Advance(1);
    EXPECT_EQ(Presented(), SceneType::Home);
    EXPECT_EQ(game().Find("HUD/Btn6/VideoIcon"), nullptr);
}

}  // namespace
}  // namespace screens_test
