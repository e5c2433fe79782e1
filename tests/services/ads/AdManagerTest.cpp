// The ad manager over the simulated network: rewarded outcomes in every
// order the SDK can report them, shows that do not start, the video button,
// the readiness cycle and the banner height.
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "services/ads/AdsFixture.h"
#include "services/ads/client/DummyConfigUtilityClient.h"
#include "toolkit/prefs/GUIPlayerPrefs.h"

namespace services_test {
namespace {

using engine::ads::AdKind;
using engine::ads::ShowOutcome;

struct OutcomeCase {
    const char* name;
    ShowOutcome outcome;
    double lateReward;  // seconds from the close to a late reward
    bool completed;
};

class RewardedOutcomeTest : public AdsFixture, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RewardedOutcomeTest, EndsInOneEventHalfASecondAfterTheMainThreadStep) {
    const OutcomeCase& c = GetParam();
    engine::ads::AdNetworkSettings settings;
    settings.lateReward = c.lateReward;
    MakeAds(settings);
    LoadEverything();
    double finishedAt = -1, outcomeAt = -1;
    manager_->onRewardVideoFinish = [&] { finishedAt = world().time().time; };
    hub_->onRewardVideoCompleted.Add([&] { outcomeAt = world().time().time; });
    hub_->onRewardVideoInterrupted.Add([&] { outcomeAt = world().time().time; });
    network().ScriptShow(AdKind::Rewarded, c.outcome);

    controller_->TryShowRewardVideo();
    Advance(10);

    EXPECT_EQ(completed_, c.completed ? 1 : 0);
    EXPECT_EQ(interrupted_, c.completed ? 0 : 1);
    ASSERT_GE(finishedAt, 0);
    EXPECT_NEAR(outcomeAt - finishedAt, AdManager::kOutcomeDelay, 1.0 / 60 + 1e-6);
    // A show that started: counted, and the pause it brings is the game's own.
    EXPECT_EQ(GameData::GetVideoadCnt(), 1);
    EXPECT_EQ(shell_.marks, 1);
    // A new video loads at once after the close.
    EXPECT_TRUE(controller_->rewardVideoReady());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, RewardedOutcomeTest,
    ::testing::Values(
        OutcomeCase{"RewardThenClose", ShowOutcome::RewardThenClose, 0.3, true},
        OutcomeCase{"CloseWithoutReward", ShowOutcome::CloseWithoutReward, 0.3, false},
        // Reported right after the close, before the main thread takes the
        // close up: it still counts.
        OutcomeCase{"CloseThenRewardBeforeTheStep", ShowOutcome::CloseThenLateReward, 0, true},
        OutcomeCase{"CloseThenRewardAfterTheStep", ShowOutcome::CloseThenLateReward, 1.0, false},
        OutcomeCase{"ShowFailure", ShowOutcome::ShowFailure, 0.3, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A client that says its ads are loaded and refuses every show.
class RefusingClient : public ConfigUtility::DummyConfigUtilityClient {
  public:
    bool IsInterstitialLoaded(int) override { return true; }
    bool IsRewardLoaded() override { return true; }
};

TEST_F(AdsFixture, AShowThatDoesNotStartCountsNothingAndARewardedOneEndsInterrupted) {
    MakeAds();
    manager_->configclient = std::make_unique<RefusingClient>();
    manager_->configclient->initialize();
    AdManager::admob_full_ok = true;
    AdManager::admob_video_ok = true;
    SetLevel(8);

    controller_->TryShowInterstitalAD();
    controller_->TryShowRewardVideo();
    Advance(0.4);
    EXPECT_EQ(interrupted_, 0);
    Advance(0.2);

    EXPECT_EQ(interrupted_, 1);
    EXPECT_EQ(completed_, 0);
    EXPECT_EQ(GameData::GetFulladCnt(), 0);
    EXPECT_EQ(GameData::GetVideoadCnt(), 0);
    EXPECT_EQ(shell_.marks, 0);
    EXPECT_FALSE(GUI::DevPackage::GUIPlayerPrefs::HasKey(AdController::kLastShowTimeKey));
}

TEST_F(AdsFixture, ReadinessNeedsTheLoadAndFallsWithEveryShow) {
    MakeAds();
    LoadEverything();
    ASSERT_TRUE(manager_->showInterstitialAd());
    EXPECT_FALSE(manager_->isInterstitialADReady());
    EXPECT_FALSE(manager_->showInterstitialAd());  // nothing to show: nothing counted
    EXPECT_EQ(GameData::GetFulladCnt(), 1);
    Advance(4.3);  // on the screen, closed, loading the next
    EXPECT_FALSE(manager_->isInterstitialADReady());
    Advance(1.1);
    EXPECT_TRUE(manager_->isInterstitialADReady());
}

TEST_F(AdsFixture, TheVideoButtonFollowsReadinessAndPlayEveryTwoSeconds) {
    MakeAds();
    shell_.inGame = true;
    EXPECT_FALSE(videoIcon_->activeSelf());
    Advance(4.1);  // ready at 2 s, seen at the 4 s check
    EXPECT_TRUE(videoIcon_->activeSelf());
    shell_.inGame = false;
    Advance(2);
    EXPECT_FALSE(videoIcon_->activeSelf());
    shell_.inGame = true;
    Advance(2);
    EXPECT_TRUE(videoIcon_->activeSelf());
    manager_->hideVideoBtn();
    EXPECT_FALSE(videoIcon_->activeSelf());
}

TEST_F(AdsFixture, WithoutAVideoButtonTheCheckWarnsOnceAndGoesOn) {
    ads_ = std::make_unique<testing_support::SimulatedAds>(world());
    manager_ = Make("Ads")->AddComponent<AdManager>();
    shell_.inGame = true;
    Advance(7);
    manager_->hideVideoBtn();
    size_t warnings = 0;
    for (const auto& line : log_->Lines())
        warnings += line.text.find("VideoIcon") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
    EXPECT_TRUE(manager_->IsInvoking("checkVideo"));
}

struct HeightCase {
    const char* name;
    int width, height;
    float dpi;
    float expected;
};

class BannerHeightTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(BannerHeightTest, FollowsTheScreen) {
    const HeightCase& c = GetParam();
    EXPECT_FLOAT_EQ(AdManager::BannerHeightFor(c.width, c.height, c.dpi), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BannerHeightTest,
    ::testing::Values(
        // s = 3, w = 360: max(150, 160), not doubled (1925 is not above 2160).
        HeightCase{"Phone1080x1920", 1080, 1920, 480, 160},
        HeightCase{"TallPhone1080x2340", 1080, 2340, 480, 320},
        HeightCase{"DenserTallPhone", 1440, 3040, 560, 350},
        HeightCase{"Window540x960", 540, 960, 240, 160},
        HeightCase{"NarrowWindow405x900", 405, 900, 180, 320},
        // Wider than 800 units: 90 units high.
        HeightCase{"Tablet2048x1536", 2048, 1536, 320, 180},
        HeightCase{"TabletAtBaseDensity", 1536, 2048, 160, 160}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(AdManagerScreen, TheBannerHeightReadsTheScreen) {
    engine::Screen::SetSize(1080, 2340);
    engine::Screen::SetDpi(480);
    AdManager manager;
    EXPECT_FLOAT_EQ(manager.UIBannerAdHeight(), 320);
    engine::Screen::SetDpi(0);
    engine::Screen::SetSize(540, 960);
    EXPECT_FLOAT_EQ(engine::Screen::dpi(), 240);
    EXPECT_FLOAT_EQ(manager.UIBannerAdHeight(), 160);
    engine::Screen::Reset();
}

}  // namespace
}  // namespace services_test
