// The simulated ad network on its virtual clock: initialisation, loads with
// their latency, fill and failures, full-screen shows with each scripted
// outcome (in the order a phone's SDK reports them, from its own thread),
// the player's close, destroy, banners and the settings text.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/BannerView.h"
#include "platform/sdk/ads/IAdSurface.h"
#include "platform/sdk/ads/InterstitialAd.h"
#include "platform/sdk/ads/MobileAds.h"
#include "platform/sdk/ads/RewardedAd.h"

namespace {

using namespace engine::ads;

// One log for the surface's calls and the ads' callbacks, in the order the
// network made them, with the thread they came on.
class Journal : public IAdSurface {
  public:
    void Add(const std::string& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
        if (std::this_thread::get_id() == main_) offNetwork_ = true;
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool anyOnMainThread() {
        std::lock_guard lock(mutex_);
        return offNetwork_;
    }
    void PresentFullScreen(const FullScreenAd& ad) override {
        Add(std::string("present ") + AdKindName(ad.kind));
    }
    void DismissFullScreen(uint64_t) override { Add("dismiss"); }
    void ShowBanner(const BannerAd& b) override {
        Add(std::string("banner ") + (b.position == AdPosition::Top ? "top" : "bottom"));
    }
    void HideBanner(uint64_t) override { Add("banner hidden"); }

  private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::thread::id main_ = std::this_thread::get_id();
    bool offNetwork_ = false;
};

class AdNetworkTest : public ::testing::Test {
  protected:
    explicit AdNetworkTest(AdNetworkSettings settings = Quick())
        : network_(settings, AdClockMode::Virtual) {
        AdNetwork::Use(&network_);
        link_ = network_.AttachSurface(&journal_);
    }
    ~AdNetworkTest() override {
        link_.reset();
        AdNetwork::Use(nullptr);
    }

    static AdNetworkSettings Quick() {
        AdNetworkSettings s;
        s.initDelay = 0.5;
        s.showDelay = 0.2;
        s.lateReward = 0.3;
        s.interstitial = {1, 1, 0, 4};
        s.rewarded = {1, 1, 0, 6};
        s.banner = {1, 1, 0, 0};
        return s;
    }

    RewardedAdEvents Rewarded() {
        RewardedAdEvents e;
        e.loaded = [this] { journal_.Add("loaded"); };
        e.failedToLoad = [this](const AdError& error) {
            journal_.Add("failed " + std::to_string(error.code));
        };
        e.opening = [this] { journal_.Add("opening"); };
        e.failedToShow = [this](const AdError&) { journal_.Add("failed to show"); };
        e.earnedReward = [this](const Reward&) { journal_.Add("reward"); };
        e.closed = [this] { journal_.Add("closed"); };
        return e;
    }

    AdNetwork network_;
    Journal journal_;
    std::unique_ptr<AdNetwork::SurfaceLink> link_;
};

using Lines = std::vector<std::string>;

TEST_F(AdNetworkTest, InitialisesAfterItsDelayOnItsOwnThread) {
    bool ready = false;
    std::thread::id thread;
    MobileAds::Initialize([&](const InitializationStatus&) {
        thread = std::this_thread::get_id();
        ready = true;
    });
    network_.Advance(0.49);
    EXPECT_FALSE(ready);
    network_.Advance(0.01);
    ASSERT_TRUE(ready);
    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_TRUE(network_.initialized());

    // Once ready, a later caller hears it at once.
    bool again = false;
    MobileAds::Initialize([&](const InitializationStatus&) { again = true; });
    network_.Settle();
    EXPECT_TRUE(again);
}

TEST_F(AdNetworkTest, LoadsTakeTheirLatencyAndFollowTheScript) {
    network_.ScriptLoad(AdKind::Rewarded, LoadResult::NoFill);
    network_.ScriptLoad(AdKind::Rewarded, LoadResult::NetworkError);
    RewardedAd ad("unit-rewarded", Rewarded());
    ad.LoadAd({});
    network_.Advance(0.99);
    EXPECT_TRUE(journal_.Lines().empty());
    network_.Advance(0.01);
    ad.LoadAd({});
    network_.Advance(1);
    ad.LoadAd({});
    network_.Advance(1);
    EXPECT_EQ(journal_.Lines(), (Lines{"failed 3", "failed 2", "loaded"}));
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_FALSE(journal_.anyOnMainThread());
    const AdNetwork::Counts counts = network_.CountsOf(AdKind::Rewarded);
    EXPECT_EQ(counts.loads, 3);
    EXPECT_EQ(counts.fills, 1);
    EXPECT_EQ(counts.failures, 2);
}

TEST_F(AdNetworkTest, ALoadWhileLoadingIsIgnoredAndAScriptedThrowThrows) {
    RewardedAd ad("unit", Rewarded());
    ad.LoadAd({});
    ad.LoadAd({});
    network_.Advance(1);
    EXPECT_EQ(journal_.Lines(), (Lines{"loaded"}));
    network_.ScriptLoad(AdKind::Interstitial, LoadResult::Throw);
    InterstitialAd inter("unit", {});
    EXPECT_THROW(inter.LoadAd({}), AdSdkError);
    EXPECT_EQ(network_.CountsOf(AdKind::Interstitial).loads, 0);
}

struct OutcomeCase {
    const char* name;
    ShowOutcome outcome;
    Lines expected;
};

class RewardedOutcomeTest : public AdNetworkTest,
                            public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RewardedOutcomeTest, ReportsInThePhonesOrder) {
    RewardedAd ad("unit", Rewarded());
    ad.LoadAd({});
    network_.Advance(1);
    network_.ScriptShow(AdKind::Rewarded, GetParam().outcome);
    ad.Show();
    network_.Advance(0.2);  // on the screen
    network_.Advance(6);    // to its end
    network_.Advance(0.3);  // a late reward
    Lines expected = {"loaded"};
    expected.insert(expected.end(), GetParam().expected.begin(), GetParam().expected.end());
    EXPECT_EQ(journal_.Lines(), expected);
    EXPECT_FALSE(ad.IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedOutcomeTest,
    ::testing::Values(
        OutcomeCase{"RewardThenClose", ShowOutcome::RewardThenClose,
                    {"present rewarded", "opening", "reward", "dismiss", "closed"}},
        OutcomeCase{"CloseWithoutReward", ShowOutcome::CloseWithoutReward,
                    {"present rewarded", "opening", "dismiss", "closed"}},
        OutcomeCase{"CloseThenLateReward", ShowOutcome::CloseThenLateReward,
                    {"present rewarded", "opening", "dismiss", "closed", "reward"}},
        OutcomeCase{"ShowFailure", ShowOutcome::ShowFailure, {"failed to show"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(AdNetworkTest, APlayerWhoClosesARewardedVideoEarlyGetsNoReward) {
    RewardedAd ad("unit", Rewarded());
    ad.LoadAd({});
    network_.Advance(1);
    ad.Show();
    network_.Advance(1);
    // The surface's close button: the ad that is up is the network's first.
    link_->Close(1);
    network_.Settle();
    EXPECT_EQ(journal_.Lines(), (Lines{"loaded", "present rewarded", "opening", "dismiss", "closed"}));
    EXPECT_EQ(network_.CountsOf(AdKind::Rewarded).rewards, 0);
}

TEST_F(AdNetworkTest, AnInterstitialClosesItselfAfterItsDuration) {
    InterstitialAdEvents events;
    events.loaded = [this] { journal_.Add("loaded"); };
    events.opening = [this] { journal_.Add("opening"); };
    events.closed = [this] { journal_.Add("closed"); };
    InterstitialAd ad("unit", std::move(events));
    EXPECT_FALSE(ad.IsLoaded());
    ad.Show();  // not loaded: nothing
    ad.LoadAd({});
    network_.Advance(1);
    ad.Show();
    network_.Advance(0.2);
    network_.Advance(3.9);
    EXPECT_EQ(journal_.Lines(), (Lines{"loaded", "present interstitial", "opening"}));
    network_.Advance(0.1);
    EXPECT_EQ(journal_.Lines(),
              (Lines{"loaded", "present interstitial", "opening", "dismiss", "closed"}));
}

TEST_F(AdNetworkTest, DestroyStopsTheCallbacksAndTakesTheAdOffTheScreen) {
    RewardedAd ad("unit", Rewarded());
    ad.LoadAd({});
    network_.Advance(1);
    ad.Show();
    network_.Advance(0.2);
    ad.Destroy();
    network_.Advance(10);
    EXPECT_EQ(journal_.Lines(), (Lines{"loaded", "present rewarded", "opening", "dismiss"}));
}

TEST_F(AdNetworkTest, ABannerHiddenBeforeItLoadsStaysHidden) {
    BannerViewEvents events;
    events.loaded = [this] { journal_.Add("loaded"); };
    BannerView banner("unit", AdSize::FullWidth(50), AdPosition::Bottom, std::move(events));
    banner.Hide();
    banner.LoadAd({});
    network_.Advance(1);
    EXPECT_EQ(journal_.Lines(), (Lines{"loaded"}));
    banner.Show();
    banner.SetPosition(AdPosition::Top);
    banner.Hide();
    EXPECT_EQ(journal_.Lines(), (Lines{"loaded", "banner bottom", "banner top", "banner hidden"}));
}

TEST_F(AdNetworkTest, AFailedBannerTriesAgainOnItsOwn) {
    network_.ScriptLoad(AdKind::Banner, LoadResult::NoFill);
    BannerViewEvents events;
    events.loaded = [this] { journal_.Add("loaded"); };
    events.failedToLoad = [this](const AdError&) { journal_.Add("failed"); };
    BannerView banner("unit", AdSize::Banner(), AdPosition::Bottom, std::move(events));
    banner.LoadAd({});
    network_.Advance(1);
    network_.Advance(network_.settings().bannerRefresh);
    network_.Advance(1);
    // A banner comes on the screen as it reports its load.
    EXPECT_EQ(journal_.Lines(), (Lines{"failed", "banner bottom", "loaded"}));
}

TEST(AdNetworkWithoutNetwork, NothingLoadsAndNothingCallsBack) {
    AdNetwork::Use(nullptr);
    bool called = false;
    MobileAds::Initialize([&](const InitializationStatus&) { called = true; });
    RewardedAdEvents events;
    events.loaded = [&] { called = true; };
    RewardedAd ad("unit", std::move(events));
    ad.LoadAd({});
    ad.Show();
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_FALSE(called);
}

TEST(AdNetworkShares, FillAndFailureShareTheLoads) {
    AdNetworkSettings s;
    s.seed = 7;
    s.interstitial = {0, 0, 0, 1};  // never fills
    s.rewarded = {0, 1, 1, 1};      // always fails
    AdNetwork network(s, AdClockMode::Virtual);
    AdNetwork::Use(&network);
    int failures = 0;
    for (int i = 0; i < 20; ++i) {
        InterstitialAdEvents inter;
        inter.failedToLoad = [&](const AdError& e) { failures += e.code == AdError::kNoFill; };
        InterstitialAd a("unit", std::move(inter));
        a.LoadAd({});
        RewardedAdEvents reward;
        reward.failedToLoad = [&](const AdError& e) {
            failures += e.code == AdError::kNetworkError;
        };
        RewardedAd b("unit", std::move(reward));
        b.LoadAd({});
        network.Settle();
    }
    EXPECT_EQ(failures, 40);
    AdNetwork::Use(nullptr);
}

// --- settings ---------------------------------------------------------------------------------------

TEST(AdNetworkSettingsTest, ATextChangesTheValuesItNames) {
    std::vector<std::string> problems;
    const AdNetworkSettings s = AdNetworkSettings::Parse(
        "interstitial.fill=0.25; rewarded.outcome=close-then-late-reward,init_delay=2\n"
        "banner.latency=0 seed=42",
        &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_DOUBLE_EQ(s.interstitial.fill, 0.25);
    EXPECT_EQ(s.rewardedOutcome, ShowOutcome::CloseThenLateReward);
    EXPECT_DOUBLE_EQ(s.initDelay, 2);
    EXPECT_DOUBLE_EQ(s.banner.latency, 0);
    EXPECT_EQ(s.seed, 42u);
    EXPECT_DOUBLE_EQ(s.rewarded.fill, 1);  // untouched
}

TEST(AdNetworkSettingsTest, PairsThatAreNotUnderstoodAreSkippedAndNamed) {
    std::vector<std::string> problems;
    const AdNetworkSettings s = AdNetworkSettings::Parse(
        "bogus=1;interstitial.fill=2;rewarded.latency=-1;rewarded.outcome=maybe;seed=1.5;"
        "noequals;banner.fill=nan;interstitial.failure=0.5",
        &problems);
    EXPECT_EQ(problems, (std::vector<std::string>{"bogus=1", "interstitial.fill=2",
                                                   "rewarded.latency=-1", "rewarded.outcome=maybe",
                                                   "seed=1.5", "noequals", "banner.fill=nan"}));
    const AdNetworkSettings defaults;
    EXPECT_DOUBLE_EQ(s.interstitial.fill, defaults.interstitial.fill);
    EXPECT_DOUBLE_EQ(s.rewarded.latency, defaults.rewarded.latency);
    EXPECT_DOUBLE_EQ(s.interstitial.failure, 0.5);
}

TEST(AdNetworkSettingsTest, TheDescriptionReadsBack) {
    std::vector<std::string> problems;
    AdNetworkSettings s;
    s.rewarded.duration = 2.5;
    s.rewardedOutcome = ShowOutcome::ShowFailure;
    s.seed = 9;
    const AdNetworkSettings back = AdNetworkSettings::Parse(s.Describe(), &problems);
    EXPECT_TRUE(problems.empty()) << s.Describe();
    EXPECT_EQ(back.Describe(), s.Describe());
}

}  // namespace
