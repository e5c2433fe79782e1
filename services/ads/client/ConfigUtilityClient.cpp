/*
 * Drives the Java ad layer: initialize builds the banner, the interstitial and the listener
 * proxies, and the later calls forward to them. Apart from the banner-size setter, an operation
 * called before a successful initialize logs a warning and does nothing, answering false where it
 * has an answer. Work for the interface thread goes through PostToUi. Questions come in two forms:
 * Blocking holds the caller until the answer or a time limit, while Polling is a coroutine that
 * looks once a frame and hands the answer to a callback. Both share an Answer with the posted step
 * and take silence as false.
 */
#include "services/ads/client/ConfigUtilityClient.h"

#include <condition_variable>
#include <mutex>

#include "platform/engine/Log.h"
#include "platform/sdk/android/AndroidActivity.h"
#include "platform/sdk/android/JavaAdLayer.h"
#include "services/ads/AdDeveloperLog.h"
#include "services/ads/AdManager.h"
#include "services/ads/client/JavaBridgeListeners.h"
#include "services/ads/client/LocalAdConfig.h"
#include "state/config/GameConfig.h"

namespace ConfigUtility {
namespace {

namespace android = engine::android;

constexpr const char* kPrefix = "ConfigUtilityClient: ";

std::string Milliseconds(std::chrono::milliseconds limit) {
    return std::to_string(limit.count()) + " ms";
}

}  // namespace

// One blocking call's answer, shared with the step on the interface thread.
struct ConfigUtilityClient::Answer {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool value = false;

    void Set(bool answer) {
        {
            // Both fields change under one lock, so a reader that sees finished also sees the
            // value that belongs to it.
            std::lock_guard lock(mutex);
            value = answer;
            finished = true;
        }
        done.notify_all();
    }
    bool Finished() {
        std::lock_guard lock(mutex);
        return finished;
    }
    bool Value() {
        std::lock_guard lock(mutex);
        return value;
    }
};

ConfigUtilityClient::ConfigUtilityClient() : configurationHost(GameConfig::kDefaultHost) {}

ConfigUtilityClient::~ConfigUtilityClient() = default;

std::string ConfigUtilityClient::getLocalConfig(const AdUnitIds& ids) {
    const std::string text = LocalAdConfig(ids);
    // The log lines are built only when the developer log is on; the returned text is the same
    // either way.
    if (ad_developer_log::Enabled()) {
        for (const std::string& line : LocalAdConfigLogLines(text, ids))
            engine::Log::Info(line);
    }
    return text;
}

// --- the interface thread --------------------------------------------------------------------

bool ConfigUtilityClient::Refused(const char* operation) const {
    // initialize fills in activity_, adview and the proxies, so code that uses them has to pass
    // this check first.
    if (isInitialed) return false;
    engine::Log::Warning(std::string(kPrefix) + operation + " before initialize is refused");
    return true;
}

// Dereferences activity_, so callers check Refused first; initialize may post because it has just
// set activity_ itself.
void ConfigUtilityClient::PostToUi(std::function<void()> step) {
    activity_->runOnUiThread(std::move(step));
}

// Runs the call on the interface thread and returns its result to the caller. False can mean the
// call said no, the client is not initialised, or no answer came in time.
bool ConfigUtilityClient::Blocking(const char* operation, JavaCall call) {
    if (Refused(operation)) return false;
    // On the interface thread already: waiting for it would never end.
    if (activity_->OnUiThread()) return call();
    // Owned jointly with the posted step: after a timeout the step may still run, and its late Set
    // must find a live object.
    auto answer = std::make_shared<Answer>();
    PostToUi([answer, call = std::move(call)] { answer->Set(call()); });
    std::unique_lock lock(answer->mutex);
    // The wait releases the mutex while it sleeps, which lets Set take it. The predicate covers an
    // answer that arrived before the wait began and any spurious wake-up.
    if (!answer->done.wait_for(lock, answerLimit, [&] { return answer->finished; })) {
        engine::Log::Error(std::string(kPrefix) + "no answer from the interface thread to " +
                           operation + " within " + Milliseconds(answerLimit) +
                           "; answering false");
        return false;
    }
    return answer->value;
}

// Never blocks, so unlike Blocking it needs no test for the interface thread. The parameters are
// taken by value because they must outlive each suspension; operation is a plain pointer, so pass
// a string literal.
engine::Routine ConfigUtilityClient::Polling(const char* operation, bool needsInterstitial,
                                             JavaCall call, BoolCallback callback) {
    auto answer = std::make_shared<Answer>();
    if (Refused(operation)) {
        // An answer set here makes the loop below end at its first test, so the callback gets
        // false without waiting a frame.
        answer->Set(false);
    } else if (needsInterstitial && !interad) {
        engine::Log::Info("initial error");
        answer->Set(false);
    } else {
        PostToUi([answer, call = std::move(call)] { answer->Set(call()); });
    }
    // The step is already posted by now, so a show without a callback still happens; only the
    // waiting is skipped.
    if (!callback) co_return;
    // Copied so that the loop uses only the coroutine's own data and no member of the client after
    // a suspension.
    const auto limit = answerLimit;
    const auto start = std::chrono::steady_clock::now();
    // The answer is tested before the clock, so one that is there when a frame resumes counts even
    // if the limit has passed meanwhile.
    while (!answer->Finished()) {
        if (std::chrono::steady_clock::now() - start > limit) {
            engine::Log::Error(std::string(kPrefix) + "no answer from the interface thread to " +
                               operation + " within " + Milliseconds(limit) +
                               "; answering false");
            callback(false);
            co_return;
        }
        co_await engine::NextFrame();
    }
    callback(answer->Value());
}

// --- initialisation -----------------------------------------------------------------------------

void ConfigUtilityClient::initialize() {
    activity_ = android::AndroidActivity::Current();
    android::ConfigUtility* config = android::ConfigUtility::getInstance();
    if (!activity_ || !config) {
        engine::Log::Error(std::string(kPrefix) +
                           "no Android activity or Java ad layer; the client stays uninitialised");
        // Clears an activity found without the Java layer; isInitialed stays false, so later calls
        // are refused.
        activity_ = nullptr;
        return;
    }
    isInitialed = true;
    const std::vector<android::JavaObject> parsers = {
        {"com.utility.ad.google.GoogleAdAdParser"},
        {"com.utility.ad.parser.PriorityAdParser"},
        {"com.utility.ad.facebook.FacebookAdParser"},
    };
    // Reads the ad manager's static ids, which must therefore hold the configuration's values
    // before this runs.
    config->initialize(activity_, configurationHost, getLocalConfig(AdManager::UnitIds()), parsers);
    android::JavaAdManager::setPreferedBannerSize(static_cast<int>(preferedBannerSize));
    // Each proxy is held twice: by its concrete type for the load calls, and as the listener whose
    // events others subscribe to. Handlers must be added to these new objects, since the loads
    // report to them.
    interProxy_ = std::make_shared<InterstitialAdListener>();
    bannerProxy_ = std::make_shared<BannerAdListener>();
    rewardProxy_ = std::make_shared<RewardVideoAdListener>();
    interadListener = interProxy_;
    bannerListener = bannerProxy_;
    rewardListener = rewardProxy_;
    // The same name, "inter", is passed to showInterAd when the ad is shown; change them together.
    interad = android::JavaAdManager::getInterstitialAd("inter");
    adview = std::make_shared<android::AdViewClient>("banner", activity_, 2);
    // Takes the ad layer through create, start and resume in the activity's own order; CleanUp
    // goes back through pause, stop and destroy. The step holds the activity itself, not this
    // client.
    PostToUi([activity = activity_] {
        android::JavaAdManager::onCreate(activity);
        android::JavaAdManager::onStart(activity);
        android::JavaAdManager::onResume(activity);
    });
}

// --- banner -------------------------------------------------------------------------------------------

void ConfigUtilityClient::UpdateOrientation(int targetOri) {
    if (Refused("UpdateOrientation")) return;
    PostToUi([targetOri, banner = adview] {
        android::JavaAdManager::onOritationChange(targetOri);
        // Every orientation update puts the banner at the bottom: one shown with Top (1) is moved
        // to Bottom (2).
        banner->setPosition(static_cast<int>(BannerPosition::Bottom));
    });
}

void ConfigUtilityClient::ShowBanner(int, BannerPosition pos) {
    if (Refused("ShowBanner")) return;
    adview->setPosition(static_cast<int>(pos));
    adview->load(bannerProxy_);
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
    if (Refused("SetBannerVisibility")) return;
    adview->setVisibility(show);
}

void ConfigUtilityClient::SetBannerVisibility(bool show, bool autopause) {
    if (Refused("SetBannerVisibility")) return;
    adview->setVisibility(show, autopause);
}

void ConfigUtilityClient::SetPreferedBannerSize(BannerSize size) {
    // Only initialize passes the size on, so a value set later is stored and logged as an error
    // but does not reach the Java layer here.
    preferedBannerSize = size;
    if (isInitialed) {
        engine::Log::Error(
            "SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
    }
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition pos) {
    if (Refused("ForceUpdateBannerPosition")) return;
    adview->setPosition(static_cast<int>(pos));
}

bool ConfigUtilityClient::IsBannerLoaded() {
    // The capture may be null before initialize, but Blocking refuses then and never runs the
    // lambda.
    return Blocking("IsBannerLoaded", [banner = adview] { return banner->isLoaded(); });
}

engine::Routine ConfigUtilityClient::IsBannerLoadedCo(BoolCallback callback) {
    return Polling("IsBannerLoadedCo", false, [banner = adview] { return banner->isLoaded(); },
                   std::move(callback));
}

// --- interstitial ----------------------------------------------------------------------------------

void ConfigUtilityClient::LoadInterstitial() {
    if (Refused("LoadInterstitial") || !interad) return;
    PostToUi([inter = interad, listener = interProxy_] { inter->load(listener); });
}

bool ConfigUtilityClient::IsInterstitialLoaded(int) {
    if (Refused("IsInterstitialLoaded")) return false;
    // Tested here because the lambda would dereference a null interad. Refused comes first so that
    // an uninitialised client gets its own warning instead of this message.
    if (!interad) {
        engine::Log::Info("initial error");
        return false;
    }
    return Blocking("IsInterstitialLoaded", [inter = interad] { return inter->isLoaded(); });
}

engine::Routine ConfigUtilityClient::IsInterstitialLoadedCo(int, BoolCallback callback) {
    // The true makes Polling answer false when interad is null, so the lambda never runs with a
    // null capture.
    return Polling("IsInterstitialLoadedCo", true, [inter = interad] { return inter->isLoaded(); },
                   std::move(callback));
}

bool ConfigUtilityClient::ShowInterstitial(int plaiceid) {
    if (Refused("ShowInterstitial")) return false;
    if (!interad) {
        engine::Log::Info("initial error");
        return false;
    }
    return Blocking("ShowInterstitial",
                    [plaiceid] { return android::JavaAdManager::showInterAd("inter", plaiceid); });
}

engine::Routine ConfigUtilityClient::ShowInterstitialCo(int plaiceid, BoolCallback callback) {
    return Polling(
        "ShowInterstitialCo", true,
        [plaiceid] { return android::JavaAdManager::showInterAd("inter", plaiceid); },
        std::move(callback));
}

// --- rewarded video --------------------------------------------------------------------------------

void ConfigUtilityClient::LoadRewardVideo() {
    if (Refused("LoadRewardVideo")) return;
    PostToUi([listener = rewardProxy_] { android::JavaAdManager::loadRewardAd(listener); });
}

bool ConfigUtilityClient::IsRewardLoaded() {
    return Blocking("IsRewardLoaded", [] { return android::JavaAdManager::isRewardAdLoaded(); });
}

engine::Routine ConfigUtilityClient::IsRewardLoadedCo(BoolCallback callback) {
    // Rewarded video goes through static calls with no ad object to be missing, hence the false.
    return Polling("IsRewardLoadedCo", false,
                   [] { return android::JavaAdManager::isRewardAdLoaded(); }, std::move(callback));
}

bool ConfigUtilityClient::ShowRewardAd() {
    return Blocking("ShowRewardAd", [] { return android::JavaAdManager::showReward(); });
}

engine::Routine ConfigUtilityClient::ShowRewardAdCo(BoolCallback callback) {
    return Polling("ShowRewardAdCo", false, [] { return android::JavaAdManager::showReward(); },
                   std::move(callback));
}

// --- clean-up -------------------------------------------------------------------------------------------

void ConfigUtilityClient::CleanUp() {
    if (Refused("CleanUp")) return;
    adview->destroy();
    // Waits so that the Java side has normally finished before the caller goes on; the true only
    // satisfies the bool signature and is dropped.
    Blocking("CleanUp", [activity = activity_] {
        android::JavaAdManager::onPause(activity);
        android::JavaAdManager::onStop(activity);
        android::JavaAdManager::onDestroy(activity);
        return true;
    });
}

}  // namespace ConfigUtility
