// The ad policy: the interstitial rule, the banner request, the pause
// interstitial and the entry to rewarded videos.
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/Log.h"
#include "platform/sdk/ads/AdOverlay.h"
#include "services/ads/AdsFixture.h"
#include "services/ads/client/IConfigUtilityClient.h"
#include "toolkit/prefs/GUIPlayerPrefs.h"

namespace services_test {
namespace {

using GUI::DevPackage::GUIPlayerPrefs;

// One row of the rule's table. An empty optional leaves its key unwritten, as on a device where no
// interstitial has been shown, and an empty log text skips the check of the log.
struct RuleCase {
    const char* name;
    int level;                      // unlocked = last played
    std::optional<int> shownAt;     // the level of the last show
    std::optional<double> secondsAgo;  // the time of the last show
    bool expected;
    const char* log;  // the line of a "no"
};

class InterstitialRuleTest : public AdsFixture, public ::testing::WithParamInterface<RuleCase> {};

// afterLevel 5, timeRestrict 90, everyLevel 2, afterleveleveryone 30.
TEST_P(InterstitialRuleTest, Decides) {
    const RuleCase& c = GetParam();
    // The controller is made alone, without MakeAds: the rule reads the configuration, the level
    // and the two stored keys, and needs no ad network.
    controller_ = Make("Ads")->AddComponent<AdController>();
    SetLevel(c.level);
    if (c.shownAt) GUIPlayerPrefs::SetInt(AdController::kLastShowLevelKey, *c.shownAt);
    if (c.secondsAgo) {
        // The last show is placed in the past by adding negative seconds to the virtual clock's
        // present.
        GUIPlayerPrefs::SetDate(AdController::kLastShowTimeKey,
                                engine::Clock::Now().AddSeconds(-*c.secondsAgo));
    }
    // Drops what the set-up logged, so the line looked for below comes from the decision itself.
    log_->Clear();
    EXPECT_EQ(controller_->ShouldShowInterstitalAD(), c.expected);
    if (*c.log) {
        EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, c.log)) << c.log;
    }
}

// The rows around a limit differ in one value. Spacing: 7 - 6 = 1 is below 2 and refused, 8 - 6 =
// 2 passes; their 1000 seconds keep the time limit out of it. Time: 89 is refused and 90 passes,
// with 10 - 6 = 4 levels of spacing. From level 30 on the spacing no longer counts, so 30 after 30
// passes, but the time limit still holds, as 40 after 39 with 10 seconds shows.
INSTANTIATE_TEST_SUITE_P(
    Table, InterstitialRuleTest,
    ::testing::Values(
        RuleCase{"BelowAfterLevel", 4, {}, {}, false, "ShouldShowInterstitalAD:afterLevel"},
        RuleCase{"FirstShowEver", 5, {}, {}, true, ""},
        RuleCase{"SameLevelAsTheLastShow", 6, 6, 1000, false, "ShouldShowInterstitalAD:every2"},
        RuleCase{"OneLevelAfterTheLastShow", 7, 6, 1000, false, "ShouldShowInterstitalAD:every2"},
        RuleCase{"TwoLevelsAfterTheLastShow", 8, 6, 1000, true, ""},
        RuleCase{"FromAfterLevelEveryOneOnNoSpacing", 30, 30, 1000, true, ""},
        RuleCase{"JustBelowTheTimeLimit", 10, 6, 89, false, "ShouldShowInterstitalAD:time-89-90"},
        RuleCase{"AtTheTimeLimit", 10, 6, 90, true, ""},
        RuleCase{"TimeLimitAboveTheSpacingThreshold", 40, 39, 10, false,
                 "ShouldShowInterstitalAD:time-10-90"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(AdsFixture, WithoutTheConfigurationNoAdIsDue) {
    // Removed at once and before the controller exists, so the controller has no configuration to
    // find.
    engine::World::Get().DestroyImmediate(config_->gameObject());
    controller_ = Make("Ads")->AddComponent<AdController>();
    // Far above both thresholds, 5 for the interstitial and 3 for the banner, so the missing
    // configuration is what makes the answers no.
    SetLevel(50);
    EXPECT_FALSE(controller_->ShouldShowBannerAD());
    EXPECT_FALSE(controller_->ShouldShowInterstitalAD());
}

TEST_F(AdsFixture, AfterALevelTheInterstitialShowsAndTheShowIsStored) {
    MakeAds();
    // Needed before the show: until the network has loaded an interstitial, the call has nothing
    // to put up and stores nothing.
    LoadEverything();
    SetLevel(8);
    controller_->TryShowInterstitalAD();
    EXPECT_EQ(network().CountsOf(engine::ads::AdKind::Interstitial).shows, 1);
    EXPECT_EQ(GUIPlayerPrefs::GetInt(AdController::kLastShowLevelKey), 8);
    // The date is stored in whole seconds, so the present is cut to seconds before the two are
    // compared.
    EXPECT_EQ(GUIPlayerPrefs::GetDate(AdController::kLastShowTimeKey, {}),
              engine::Clock::Now().TruncatedToSeconds());
    EXPECT_EQ(GameData::GetFulladCnt(), 1);
    // The shell is told once that the coming pause is the game's own, because a full-screen ad
    // pauses the app.
    EXPECT_EQ(shell_.marks, 1);
    // The next level: too close to the last show.
    Advance(10);
    // Both rules refuse here: 9 - 8 is below the spacing of 2, and about ten seconds are below the
    // limit of 90.
    SetLevel(9);
    controller_->TryShowInterstitalAD();
    EXPECT_EQ(network().CountsOf(engine::ads::AdKind::Interstitial).shows, 1);
}

TEST_F(AdsFixture, NothingIsStoredWhileNoInterstitialIsReady) {
    MakeAds();
    // The rules would allow a show at this level, so what holds it back is that no ad is ready.
    // Storing it anyway would make the spacing and the time limit block the next real chance.
    SetLevel(8);
    controller_->TryShowInterstitalAD();  // the SDK is not even initialised
    EXPECT_FALSE(GUIPlayerPrefs::HasKey(AdController::kLastShowTimeKey));
    EXPECT_FALSE(GUIPlayerPrefs::HasKey(AdController::kLastShowLevelKey));
    EXPECT_EQ(GameData::GetFulladCnt(), 0);
    EXPECT_EQ(shell_.marks, 0);
}

TEST_F(AdsFixture, ThePauseInterstitialIgnoresTheRulesButStoresTheShow) {
    MakeAds();
    LoadEverything();
    SetLevel(2);  // below afterLevel
    // A show at this very moment would fail the time limit, as level 2 fails the first threshold,
    // so the show below proves that neither is asked.
    GUIPlayerPrefs::SetDate(AdController::kLastShowTimeKey, engine::Clock::Now());
    controller_->TryShowPauseAD();
    EXPECT_EQ(network().CountsOf(engine::ads::AdKind::Interstitial).shows, 1);
    // A pause show is stored like one after a level, so it also delays the next interstitial that
    // does follow the rules.
    EXPECT_EQ(GUIPlayerPrefs::GetInt(AdController::kLastShowLevelKey), 2);
    EXPECT_EQ(shell_.marks, 1);
}

// --- the banner ---------------------------------------------------------------------------------

TEST_F(AdsFixture, TheBannerIsAskedForThreeSecondsInWhenItIsDue) {
    // Set before the ads are made, so that the banner is already due when the first check comes.
    SetLevel(4);
    MakeAds();
    // The two steps, 2.9 and then 0.2 seconds, close in on the three-second mark from both sides.
    Advance(2.9);
    EXPECT_EQ(bannerAboutToShow_, 0);
    Advance(0.2);
    EXPECT_EQ(bannerAboutToShow_, 1);
    EXPECT_TRUE(controller_->didShowBannerAd);
    // Asking and showing are apart: the request has gone out, and the banner is up once the
    // network has had time to load it.
    Advance(2);
    EXPECT_EQ(network().CountsOf(engine::ads::AdKind::Banner).loads, 1);
    EXPECT_TRUE(ads_->overlay()->bannerUp());
}

TEST_F(AdsFixture, TheBannerIsAskedForOncePerRunWhenTheUnlockedLevelPassesItsThreshold) {
    SetLevel(3);  // equal to afterLevel: not due
    MakeAds();
    // Passes the three-second check with the banner not due, so the later request can come from
    // the level change alone.
    Advance(4);
    EXPECT_FALSE(controller_->ShouldShowBannerAD());
    EXPECT_EQ(bannerAboutToShow_, 0);
    EXPECT_EQ(network().CountsOf(engine::ads::AdKind::Banner).loads, 0);
    SetLevel(4);  // at once, through the change event
    EXPECT_EQ(bannerAboutToShow_, 1);
    Advance(2);
    EXPECT_TRUE(ads_->overlay()->bannerUp());
    // Two more level changes and a further wait, in which the banner stays due; the counts must
    // still be 1, since a second request would load another banner.
    SetLevel(5);
    SetLevel(6);
    Advance(5);
    EXPECT_EQ(bannerAboutToShow_, 1);
    EXPECT_EQ(network().CountsOf(engine::ads::AdKind::Banner).loads, 1);
}

TEST_F(AdsFixture, AResumePlacesTheBannerAtTheBottomAgainASecondLater) {
    SetLevel(4);
    MakeAds();
    Advance(5);
    ASSERT_TRUE(ads_->overlay()->bannerUp());
    // Moves the banner away from the bottom first, or its return there could not be seen.
    manager_->configclient->ForceUpdateBannerPosition(ConfigUtility::BannerPosition::Top);
    EXPECT_EQ(ads_->overlay()->bannerPosition(), engine::ads::AdPosition::Top);
    controller_->ResetBannerPosition();
    // At 0.9 seconds it has not moved yet and at 1.1 it has, which brackets the one-second delay.
    Advance(0.9);
    EXPECT_EQ(ads_->overlay()->bannerPosition(), engine::ads::AdPosition::Top);
    Advance(0.2);
    EXPECT_EQ(ads_->overlay()->bannerPosition(), engine::ads::AdPosition::Bottom);
}

// --- rewarded videos ------------------------------------------------------------------------------

TEST_F(AdsFixture, ARewardedVideoIsOfferedOnlyWhileOneIsReady) {
    MakeAds();
    EXPECT_FALSE(controller_->rewardVideoReady());
    controller_->TryShowRewardVideo();
    // Longer than the half second by which the manager delays an outcome, so an event caused by
    // the call would have arrived by now. A call with no video ready ends in neither event.
    Advance(1);
    EXPECT_EQ(completed_ + interrupted_, 0);
    EXPECT_EQ(GameData::GetVideoadCnt(), 0);
    LoadEverything();
    EXPECT_TRUE(controller_->rewardVideoReady());
    controller_->TryShowRewardVideo();
    // Starting the show uses up the loaded video, so readiness falls at once and not when the
    // video closes.
    EXPECT_FALSE(controller_->rewardVideoReady());
    // Counted when the show starts: no time has passed since the call, so the video cannot have
    // ended yet.
    EXPECT_EQ(GameData::GetVideoadCnt(), 1);
}

}  // namespace
}  // namespace services_test
