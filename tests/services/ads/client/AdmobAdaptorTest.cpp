// The AdMob client over the simulated network: loads that wait for the SDK,
// the retry back-off, a load that throws, banners, a failed rewarded show,
// and every SDK callback handled on the main thread in the SDK's order.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/sdk/ads/AdOverlay.h"
#include "services/ads/client/ConfigUtilityClientAdmobAdaptor.h"
#include "support/SimulatedAds.h"
#include "support/WorldFixture.h"

namespace services_test {
namespace {

using ConfigUtility::AdEventArgs;
using ConfigUtility::AdListener;
using ConfigUtility::BannerPosition;
using ConfigUtility::BannerSize;
using ConfigUtility::ConfigUtilityClientAdmobAdaptor;
using engine::ads::AdKind;
using engine::ads::LoadResult;

class AdmobAdaptorTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::ads::AdNetworkSettings s;
        // The SDK is ready 0.5 s after initialize and a load takes 1 s, so a load asked for at
        // time 0 ends at 1.5 s. The steps given to Advance in the tests are counted from these
        // figures; a change here means working them out again.
        s.initDelay = 0.5;
        s.interstitial.latency = 1;
        s.rewarded.latency = 1;
        s.banner.latency = 1;
        ads_ = std::make_unique<testing_support::SimulatedAds>(world(), s);
        host_ = Make("Host")->AddComponent<engine::Component>();
        client_ = std::make_unique<ConfigUtilityClientAdmobAdaptor>();
        client_->setHostComponent(host_);
    }
    void TearDown() override {
        // The client goes first, while the network it loads from and the world are still there:
        // the reverse of SetUp.
        client_.reset();
        ads_.reset();
        WorldFixture::TearDown();
    }

    // Every event of the client's listeners, with the thread it came on.
    void Listen() {
        const auto note = [this](std::string name) {
            return [this, name](const AdListener&, const AdEventArgs&) {
                events_.push_back(name);
                if (std::this_thread::get_id() != main_) offMain_ = true;
            };
        };
        client_->interadListener->OnSuccess().Add(note("inter loaded"));
        client_->interadListener->OnFailure().Add(note("inter failed"));
        client_->interadListener->OnShow().Add(note("inter shown"));
        client_->interadListener->OnDismiss().Add(note("inter dismissed"));
        client_->rewardListener->OnSuccess().Add(note("reward loaded"));
        client_->rewardListener->OnFailure().Add(note("reward failed"));
        client_->rewardListener->OnShow().Add(note("reward shown"));
        client_->rewardListener->OnFinishWithReward().Add(note("reward earned"));
        client_->rewardListener->OnDismiss().Add(note("reward dismissed"));
        client_->bannerListener->OnSuccess().Add(note("banner loaded"));
        client_->bannerListener->OnFailure().Add(note("banner failed"));
    }

    std::vector<int> RetryDelaysLogged() const {
        std::vector<int> delays;
        const std::string prefix = "Delay Run function in ";
        for (const auto& line : log_->Lines()) {
            // rfind from position 0 can match at the start of the line and nowhere else, so this
            // is a test for the prefix; stoi then reads the digits and ignores what follows them.
            if (line.text.rfind(prefix, 0) != 0) continue;
            delays.push_back(std::stoi(line.text.substr(prefix.size())));
        }
        return delays;
    }

    engine::ads::AdNetwork& network() { return ads_->network(); }

    std::unique_ptr<testing_support::SimulatedAds> ads_;
    engine::Component* host_ = nullptr;
    std::unique_ptr<ConfigUtilityClientAdmobAdaptor> client_;
    std::vector<std::string> events_;
    // Taken when the fixture is built, on the thread that runs the test body, so an event raised
    // on another thread sets offMain_.
    std::thread::id main_ = std::this_thread::get_id();
    bool offMain_ = false;
};

using Events = std::vector<std::string>;

TEST_F(AdmobAdaptorTest, InitializeWithoutAHostComponentThrows) {
    ConfigUtilityClientAdmobAdaptor bare;
    EXPECT_THROW(bare.initialize(), std::logic_error);
    EXPECT_FALSE(bare.initialed());
}

TEST_F(AdmobAdaptorTest, LoadsAskedForBeforeTheSdkIsReadyWaitForItInterstitialFirst) {
    client_->initialize();
    Listen();
    client_->LoadInterstitial();
    client_->LoadRewardVideo();
    // At 0.4 s the SDK is 0.1 s from ready and no load has reached the network. The next step ends
    // at 0.6 s, past the 0.5 s start, and the last at 1.7 s, past the end of both loads at 1.5 s.
    Advance(0.4);
    EXPECT_FALSE(client_->initialFinished());
    EXPECT_EQ(network().CountsOf(AdKind::Interstitial).loads, 0);
    Advance(0.2);
    EXPECT_TRUE(client_->initialFinished());
    EXPECT_TRUE(log_->Contains("<Admob Mediation>: Admob SDK Initialized"));
    Advance(1.1);
    // Both loads take the same 1 s, so the order of the events rests on the order in which the
    // waiting loads were started.
    EXPECT_EQ(events_, (Events{"inter loaded", "reward loaded"}));
    EXPECT_FALSE(offMain_);
    EXPECT_TRUE(client_->IsInterstitialLoaded(0));
    EXPECT_TRUE(client_->IsRewardLoaded());
    // Loaded already: a second load asks for nothing.
    client_->LoadInterstitial();
    EXPECT_EQ(network().CountsOf(AdKind::Interstitial).loads, 1);
}

TEST_F(AdmobAdaptorTest, FailedLoadsBackOffUpTo64SecondsAndASuccessStartsOver) {
    // A scripted result serves one load: loads 1 to 7 fail and the eighth, unscripted, succeeds.
    // That gives seven delays and eight loads.
    for (int i = 0; i < 7; ++i)
        network().ScriptLoad(AdKind::Interstitial, LoadResult::NetworkError);
    client_->initialize();
    client_->LoadInterstitial();
    Advance(1.6);  // the first failure, at 1.5 s
    EXPECT_EQ(client_->interstitialRetries(), 1);
    EXPECT_FALSE(client_->hasInterstitial());
    // The retry of a failure waits its delay: not a moment earlier.
    Advance(1.8);
    // The clock stands at 3.4 s. The failure at 1.5 s plus the 2 s delay puts the second load at
    // 3.5 s, which the next step to 3.6 s passes.
    EXPECT_EQ(network().CountsOf(AdKind::Interstitial).loads, 1);
    Advance(0.2);
    EXPECT_EQ(network().CountsOf(AdKind::Interstitial).loads, 2);
    // Load 2 fails at 4.5 s, and the waits of 4, 8, 16, 32, 64 and 64 s with 1 s per load bring
    // load 8 to 197.5 s and its success to 198.5 s. The step ends at 201.6 s.
    Advance(2 + 4 + 8 + 16 + 32 + 64 + 64 + 8);
    EXPECT_EQ(RetryDelaysLogged(), (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(network().CountsOf(AdKind::Interstitial).loads, 8);
    EXPECT_TRUE(client_->IsInterstitialLoaded(0));
    EXPECT_EQ(client_->interstitialRetries(), 0);

    // After a success the series starts again at 2 s.
    log_->Clear();
    network().ScriptLoad(AdKind::Interstitial, LoadResult::NoFill);
    ASSERT_TRUE(client_->ShowInterstitial(0));
    // The ad runs its duration, the reload fails 1 s after the close, and the 0.5 s left over is
    // shorter than the 2 s delay, so no second retry can be logged yet.
    Advance(network().settings().interstitial.duration + 1.5);
    EXPECT_EQ(RetryDelaysLogged(), (std::vector<int>{2}));
}

TEST(AdmobAdaptorRetry, TheDelayTable) {
    // The delay is 2 to the power n, held at 64: n = 6 gives 64 and n = 7 would give 128. The
    // first failure has n = 1, hence the 2 s at the head of the logged series.
    const std::vector<float> expected = {1, 2, 4, 8, 16, 32, 64, 64, 64};
    for (int n = 0; n < static_cast<int>(expected.size()); ++n)
        EXPECT_EQ(ConfigUtilityClientAdmobAdaptor::RetryDelay(n), expected[n]) << n;
}

TEST_F(AdmobAdaptorTest, ALoadThatThrowsInTheInitialisationLeavesTheOthersLoading) {
    network().ScriptLoad(AdKind::Interstitial, LoadResult::Throw);
    client_->initialize();
    Listen();
    client_->LoadInterstitial();
    client_->LoadRewardVideo();
    client_->ShowBanner(0, BannerPosition::Bottom);
    Advance(2);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error,
                               "<Admob Mediation>: Error occoured when initial admob"));
    EXPECT_TRUE(client_->initialFinished());
    EXPECT_TRUE(client_->IsRewardLoaded());
    EXPECT_TRUE(client_->IsBannerLoaded());
    EXPECT_TRUE(ads_->overlay()->bannerUp());
    // The interstitial is tried again like a failed load.
    Advance(2);
    // The throw at 0.5 s counts as the first failure: its retry starts at 2.5 s and is loaded at
    // 3.5 s, inside the 4 s that have passed.
    EXPECT_TRUE(client_->IsInterstitialLoaded(0));
    EXPECT_EQ(RetryDelaysLogged(), (std::vector<int>{2}));
}

TEST_F(AdmobAdaptorTest, ABannerHiddenBeforeItsFirstLoadStaysHidden) {
    client_->initialize();
    // The SDK is ready by now, so ShowBanner starts the load at once and the hide call falls
    // within its 1 s.
    Advance(1);
    client_->ShowBanner(0, BannerPosition::Bottom);
    client_->SetBannerVisibility(false);
    Advance(1.1);
    EXPECT_TRUE(client_->IsBannerLoaded());
    EXPECT_FALSE(ads_->overlay()->bannerUp());
    EXPECT_TRUE(log_->Contains("<Admob Mediation>: call applovin hide banner after loaded"));
    // After the first load each call acts at once.
    client_->SetBannerVisibility(true);
    EXPECT_TRUE(ads_->overlay()->bannerUp());
    client_->SetBannerVisibility(false);
    EXPECT_FALSE(ads_->overlay()->bannerUp());
    client_->SetBannerVisibility(true);
    EXPECT_TRUE(ads_->overlay()->bannerUp());
}

TEST_F(AdmobAdaptorTest, ShowBannerTwiceMakesOneBannerView) {
    client_->initialize();
    client_->ShowBanner(0, BannerPosition::Top);  // before the SDK: waits for it
    Advance(2);
    client_->ShowBanner(0, BannerPosition::Bottom);
    Advance(1);
    // The second call moves the existing view from top to bottom without another load.
    EXPECT_EQ(network().CountsOf(AdKind::Banner).loads, 1);
    EXPECT_EQ(ads_->overlay()->bannerPosition(), engine::ads::AdPosition::Bottom);
}

TEST_F(AdmobAdaptorTest, ThePreferredSizeAfterInitializeIsAnErrorButStillApplies) {
    client_->initialize();
    client_->SetPreferedBannerSize(BannerSize::Banner_Height_90);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error,
                               "<Admob Mediation>: SetPreferedBannerSize should called before "
                               "ConfigUtilityClient.initialize()"));
    Advance(1);
    client_->ShowBanner(0, BannerPosition::Bottom);
    Advance(1.1);
    ASSERT_TRUE(ads_->overlay()->bannerUp());
    // The height is in density-independent pixels, of which one is one pixel at 160 dpi: 90 of
    // them are 180 pixels at 320 dpi.
    EXPECT_FLOAT_EQ(ads_->overlay()->bannerHeightPixels(), 90 * engine::Screen::dpi() / 160);
}

TEST_F(AdmobAdaptorTest, ARewardedAdThatFailsToShowIsReportedClosedAndLoadsAgainAtOnce) {
    client_->initialize();
    Listen();
    client_->LoadRewardVideo();
    Advance(2);
    network().ScriptShow(AdKind::Rewarded, engine::ads::ShowOutcome::ShowFailure);
    ASSERT_TRUE(client_->ShowRewardAd());
    // Shorter than the 1 s a load takes: the second load is already counted below, but its event
    // hasn't come. The failed show raises neither the shown nor the reward event.
    Advance(0.3);
    EXPECT_EQ(events_, (Events{"reward loaded", "reward dismissed"}));
    EXPECT_TRUE(log_->Contains("<Admob Mediation>: Rewarded ad failed to display with error code: "));
    EXPECT_EQ(network().CountsOf(AdKind::Rewarded).loads, 2);
}

TEST_F(AdmobAdaptorTest, ARewardBeforeTheCloseIsHandledBeforeIt) {
    client_->initialize();
    Listen();
    client_->LoadRewardVideo();
    Advance(2);
    ASSERT_TRUE(client_->ShowRewardAd());
    // Long enough for the show, the close and the load that the close starts, which gives the last
    // event of the list.
    Advance(8);
    EXPECT_EQ(events_,
              (Events{"reward loaded", "reward shown", "reward earned", "reward dismissed",
                      "reward loaded"}));
    EXPECT_FALSE(offMain_);
}

TEST_F(AdmobAdaptorTest, RoutineFormsAnswerOneFrameLater) {
    client_->initialize();
    client_->LoadRewardVideo();
    Advance(2);
    int answers = 0;
    bool loaded = false;
    host_->StartCoroutine(client_->IsRewardLoadedCo([&](bool v) {
        ++answers;
        loaded = v;
    }));
    // StartCoroutine has run the routine to its first wait, and the answer comes from the step
    // after it.
    EXPECT_EQ(answers, 0);
    Frame();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(loaded);
    host_->StartCoroutine(client_->IsBannerLoadedCo({}));  // no callback: ends quietly
    Frame();
    Frame();
    EXPECT_EQ(answers, 1);
}

TEST_F(AdmobAdaptorTest, CallbacksAfterTheClientIsGoneAreDropped) {
    client_->initialize();
    client_->LoadInterstitial();
    // The SDK's ready callback is still pending here. It falls due at 0.5 s, with the client gone,
    // and must not reach the destroyed object; the log line its handler writes is the sign to look
    // for.
    client_.reset();  // before the SDK is ready
    Advance(3);
    EXPECT_FALSE(log_->Contains("<Admob Mediation>: Admob SDK Initialized"));
}

}  // namespace
}  // namespace services_test
