// The Java-bridge client against the stand-in Java ad layer and its
// interface thread: the calls, their order and threads, the bounded wait,
// a call made on the interface thread, the refusal before initialize, and
// ads served end to end.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/sdk/android/AndroidActivity.h"
#include "platform/sdk/android/JavaAdLayer.h"
#include "services/ads/AdManager.h"
#include "services/ads/client/ConfigUtilityClient.h"
#include "support/SimulatedAds.h"
#include "support/WorldFixture.h"

namespace services_test {
namespace {

using ConfigUtility::AdEventArgs;
using ConfigUtility::AdListener;
using ConfigUtility::AdLoadedEventArgs;
using ConfigUtility::BannerPosition;
using ConfigUtility::BannerSize;
using ConfigUtility::ConfigUtilityClient;
using engine::android::AndroidActivity;
using engine::android::JavaAdLayer;

using Calls = std::vector<std::string>;

// The client runs against an interface thread owned by activity_, while ads load in the world's
// simulated time. A test therefore has two waits: WaitUntilIdle for posted calls and Advance for
// loads and shows.
class JavaBridgeTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ads_ = std::make_unique<testing_support::SimulatedAds>(world());
        AndroidActivity::Use(&activity_);
        JavaAdLayer::Use(&layer_);
        AdManager::banner_id = "ca-app-pub-test/banner-normal";
        AdManager::full_id = "ca-app-pub-test/full-normal";
        AdManager::reward_id = "ca-app-pub-test/reward-normal";
        client_.configurationHost = "https://config.example";
        // The longest wait for an answer from the interface thread, kept short because a test that
        // holds that thread sits it out in real time.
        client_.answerLimit = std::chrono::milliseconds(100);
    }
    void TearDown() override {
        // A test may end with the interface thread held, as when an assertion stops it early. The
        // thread is released and emptied before the layer and the activity are unset, since its
        // queued calls still use them.
        activity_.Release();
        activity_.WaitUntilIdle();
        JavaAdLayer::Use(nullptr);
        AndroidActivity::Use(nullptr);
        ads_.reset();
        WorldFixture::TearDown();
    }

    // Forgets the calls made so far, once the interface thread has made them.
    void ClearCalls() {
        activity_.WaitUntilIdle();
        layer_.ClearCalls();
    }

    // Asks for the rewarded video and lets it load.
    void LoadRewarded() {
        client_.LoadRewardVideo();
        // The load must have reached the layer before simulated time moves, or the 3 s would pass
        // with nothing to load.
        activity_.WaitUntilIdle();
        Advance(3);
    }

    // Calls made so far, each with "@ui" when it ran on the interface thread.
    Calls Journal() {
        // Posted calls are recorded when they run, so reading before the queue is empty would miss
        // the last ones.
        activity_.WaitUntilIdle();
        Calls out;
        for (const auto& call : layer_.Calls())
            out.push_back(call.text + (call.onUiThread ? " @ui" : ""));
        return out;
    }

    std::unique_ptr<testing_support::SimulatedAds> ads_;
    // Declared before client_, so the activity and the layer outlive it: members are destroyed in
    // reverse order.
    AndroidActivity activity_;
    JavaAdLayer layer_;
    ConfigUtilityClient client_;
};

TEST_F(JavaBridgeTest, InitializeConfiguresTheLayerAndStartsItOnTheInterfaceThread) {
    client_.initialize();
    // Six calls run on the calling thread and the three lifecycle calls are posted, in the order
    // create, start, resume that Android gives an activity.
    EXPECT_EQ(Journal(),
              (Calls{"ConfigUtility.getInstance()",
                     "ConfigUtility.initialize(activity,https://config.example,config,["
                     "com.utility.ad.google.GoogleAdAdParser,"
                     "com.utility.ad.parser.PriorityAdParser,"
                     "com.utility.ad.facebook.FacebookAdParser])",
                     "AdManager.setPreferedBannerSize(2)", "AdManager.getInterstitialAd(inter)",
                     "new AdViewClient(banner,activity,2)", "AdManager.onCreate(activity) @ui",
                     "AdManager.onStart(activity) @ui", "AdManager.onResume(activity) @ui"}));
    EXPECT_EQ(layer_.localConfig(), ConfigUtilityClient::getLocalConfig(AdManager::UnitIds()));
    EXPECT_EQ(layer_.UnitIdOf("inter"), "ca-app-pub-test/full-normal");
}

TEST_F(JavaBridgeTest, EachOperationCallsTheLayerOnItsThread) {
    client_.initialize();
    ClearCalls();
    client_.ShowBanner(0, BannerPosition::Bottom);
    client_.SetBannerVisibility(false);
    client_.SetBannerVisibility(true, false);
    client_.ForceUpdateBannerPosition(BannerPosition::Top);
    client_.UpdateOrientation(1);
    client_.LoadInterstitial();
    client_.LoadRewardVideo();
    // The five questions wait for the interface thread's answer. No simulated time has passed
    // since the loads were asked for, so nothing is loaded and they answer false.
    EXPECT_FALSE(client_.IsBannerLoaded());
    EXPECT_FALSE(client_.IsInterstitialLoaded(0));
    EXPECT_FALSE(client_.ShowInterstitial(0));
    EXPECT_FALSE(client_.IsRewardLoaded());
    EXPECT_FALSE(client_.ShowRewardAd());
    client_.CleanUp();
    // One operation may make several calls: ShowBanner sets the position before it loads, and
    // CleanUp destroys the view on the caller's thread before it posts pause, stop and destroy.
    EXPECT_EQ(Journal(),
              (Calls{"AdViewClient.setPosition(2)", "AdViewClient.load(listener)",
                     "AdViewClient.setVisibility(false)", "AdViewClient.setVisibility(true,false)",
                     "AdViewClient.setPosition(1)", "AdManager.onOritationChange(1) @ui",
                     "AdViewClient.setPosition(2) @ui", "Interstitial(inter).load(listener) @ui",
                     "AdManager.loadRewardAd(listener) @ui", "AdViewClient.isLoaded() @ui",
                     "Interstitial(inter).isLoaded() @ui", "AdManager.showInterAd(inter,0) @ui",
                     "AdManager.isRewardAdLoaded() @ui", "AdManager.showReward() @ui",
                     "AdViewClient.destroy()", "AdManager.onPause(activity) @ui",
                     "AdManager.onStop(activity) @ui", "AdManager.onDestroy(activity) @ui"}));
}

TEST_F(JavaBridgeTest, EverythingButThePreferredSizeIsRefusedBeforeInitialize) {
    client_.SetPreferedBannerSize(BannerSize::Banner_Height_90);
    client_.ShowBanner(0, BannerPosition::Bottom);
    client_.LoadInterstitial();
    client_.LoadRewardVideo();
    EXPECT_FALSE(client_.IsInterstitialLoaded(0));
    EXPECT_FALSE(client_.ShowRewardAd());
    client_.CleanUp();
    // Starts as true so that the false below proves the callback ran. No frame passes in between:
    // a refused routine answers within StartCoroutine itself.
    bool answer = true;
    auto* host = Make("Host")->AddComponent<engine::Component>();
    host->StartCoroutine(client_.IsRewardLoadedCo([&](bool v) { answer = v; }));
    EXPECT_FALSE(answer);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning,
                               "ConfigUtilityClient: ShowRewardAd before initialize is refused"));
    // The size given before initialize is the one the layer gets.
    client_.initialize();
    // The third call, after getInstance and initialize; the default size gives 2 here.
    EXPECT_EQ(Journal()[2], "AdManager.setPreferedBannerSize(3)");
}

TEST_F(JavaBridgeTest, AnInterfaceThreadThatDoesNotAnswerCostsTheLimitAndAnswersFalse) {
    client_.initialize();
    LoadRewarded();
    // The video is loaded, so the false that follows can't be a real answer and must come from the
    // limit.
    ASSERT_TRUE(client_.IsRewardLoaded());
    activity_.Hold();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(client_.IsRewardLoaded());
    const auto waited = std::chrono::steady_clock::now() - start;
    // The limit of 100 ms is the lower bound; the 5 s leave room for a slow machine.
    EXPECT_GE(waited, std::chrono::milliseconds(100));
    EXPECT_LT(waited, std::chrono::seconds(5));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error,
                               "no answer from the interface thread to IsRewardLoaded within 100 "
                               "ms; answering false"));
    // The late answer of the first call does not answer the next one.
    activity_.Release();
    EXPECT_TRUE(client_.IsRewardLoaded());
}

TEST_F(JavaBridgeTest, ACallOnTheInterfaceThreadItselfIsMadeThereAtOnce) {
    client_.initialize();
    LoadRewarded();
    std::atomic<int> answer{-1};
    // Were the call posted and waited for here, it would stand in the queue behind the very task
    // that waits, and the limit would run out with false. Made directly, it answers 1; a -1 would
    // mean that the task never ran.
    activity_.runOnUiThread([&] { answer = client_.IsRewardLoaded() ? 1 : 0; });
    activity_.WaitUntilIdle();
    EXPECT_EQ(answer.load(), 1);
    EXPECT_FALSE(log_->Contains(engine::LogLevel::Error, "no answer"));
}

TEST_F(JavaBridgeTest, WithoutAnInterstitialPlacementTheInterstitialOperationsAnswerAtOnce) {
    AdManager::full_id.clear();
    AdManager::high_admob_full_id.clear();
    client_.initialize();
    // Comes before Hold, since it waits for the thread to be idle; for the same reason Release
    // comes before Journal.
    ClearCalls();
    activity_.Hold();  // an answer would never come
    EXPECT_FALSE(client_.IsInterstitialLoaded(0));
    EXPECT_FALSE(client_.ShowInterstitial(0));
    client_.LoadInterstitial();
    EXPECT_TRUE(log_->Contains("initial error"));
    EXPECT_FALSE(log_->Contains(engine::LogLevel::Error, "no answer"));
    activity_.Release();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(JavaBridgeTest, RoutineFormsPollAndOneWithoutACallbackEndsOnItsFirstStep) {
    client_.initialize();
    LoadRewarded();
    auto* host = Make("Host")->AddComponent<engine::Component>();
    int answers = 0;
    bool loaded = false;
    host->StartCoroutine(client_.IsRewardLoadedCo([&](bool v) {
        ++answers;
        loaded = v;
    }));
    // Frames with a little real time for the interface thread to answer in.
    for (int frame = 0; frame < 2000 && answers == 0; ++frame) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(loaded);
    ClearCalls();
    host->StartCoroutine(client_.IsBannerLoadedCo({}));
    // The posted call still runs.
    EXPECT_EQ(Journal(), (Calls{"AdViewClient.isLoaded() @ui"}));
}

TEST_F(JavaBridgeTest, ThePreferredSizeAfterInitializeIsAnErrorAndChangesNothing) {
    client_.initialize();
    ClearCalls();
    client_.SetPreferedBannerSize(BannerSize::Banner_Height_90);
    EXPECT_TRUE(log_->Contains(
        engine::LogLevel::Error,
        "SetPreferedBannerSize should called before ConfigUtilityClient.initialize()"));
    // The layer was given its size in initialize, and no call goes to it now.
    EXPECT_TRUE(Journal().empty());
}

TEST_F(JavaBridgeTest, TheLayerServesAdsAndOnShowNamesTheNetworkAndTheAd) {
    client_.initialize();
    std::vector<std::string> events;
    // Events may arrive on the interface thread while the test runs on its own, so the list is
    // guarded by the mutex in the handlers and in the checks.
    std::mutex mutex;
    const auto note = [&](const char* name) {
        return [&, name](const AdListener&, const AdEventArgs& args) {
            std::lock_guard lock(mutex);
            std::string line = name;
            // The handlers get the base type; a show carries the network and the ad's id in the
            // derived one, and the other three events leave the bare name.
            if (auto* shown = dynamic_cast<const AdLoadedEventArgs*>(&args)) {
                line += " " + shown->Source + " " + shown->Id;
            }
            events.push_back(line);
        };
    };
    client_.rewardListener->OnSuccess().Add(note("loaded"));
    client_.rewardListener->OnShow().Add(note("shown"));
    client_.rewardListener->OnFinishWithReward().Add(note("reward"));
    client_.rewardListener->OnDismiss().Add(note("dismissed"));
    LoadRewarded();
    ASSERT_TRUE(client_.ShowRewardAd());
    Advance(8);
    std::lock_guard lock(mutex);
    // At least four, because a load after the close may add another event.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[0], "loaded");
    EXPECT_EQ(events[1], "shown google ca-app-pub-test/reward-normal");
    EXPECT_EQ(events[2], "reward");
    EXPECT_EQ(events[3], "dismissed");
}

}  // namespace
}  // namespace services_test
