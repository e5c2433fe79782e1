/*
 * Drives one banner, one interstitial and one rewarded ad through the SDK and passes their events
 * to the relay listeners. The Load and Show calls either record a request until the SDK has
 * initialised or build an ad object, whose events come back as main-thread steps in the Handle
 * methods. Those methods update the retry counters and flags, drop used ad objects, start the next
 * load and notify the relay. A null ad pointer means that nothing is loading or loaded, so a
 * handler has to clear it before asking for a new load. The host component must be set before
 * initialize.
 */
#include "services/ads/client/ConfigUtilityClientAdmobAdaptor.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadInbox.h"
#include "platform/engine/World.h"
#include "platform/sdk/ads/BannerView.h"
#include "platform/sdk/ads/InterstitialAd.h"
#include "platform/sdk/ads/MobileAds.h"
#include "platform/sdk/ads/RewardedAd.h"

namespace ConfigUtility {
namespace {

namespace ads = engine::ads;
using Self = ConfigUtilityClientAdmobAdaptor;

void Info(const std::string& line) {
    engine::Log::Info(Self::kLogPrefix + line);
}

void Error(const std::string& line) {
    engine::Log::Error(Self::kLogPrefix + line);
}

// Hands SDK callbacks (any thread) to the main thread, where they run only
// while the client lives. Copied into every callback, so that a callback
// never touches the client on the SDK's thread.
struct MainStep {
    // Null until initialize has run; a step posted before then is dropped.
    std::shared_ptr<engine::MainThreadInbox> inbox;
    // Expires when the client's destructor resets the token, so steps still queued at that moment
    // turn into no-ops.
    std::weak_ptr<bool> alive;

    void operator()(std::function<void()> step) const {
        if (!inbox) return;
        inbox->Post([token = alive, step = std::move(step)] {
            // The check runs on the main thread just before the step, because the step holds a raw
            // pointer to the client.
            if (!token.expired()) step();
        });
    }
};

// The action is taken by value so that the coroutine frame owns it for the whole delay.
engine::Routine WaitThenRun(float delay, std::function<void()> action) {
    co_await engine::WaitForSeconds(delay);
    action();
}

ads::AdPosition SdkPosition(BannerPosition pos) {
    return pos == BannerPosition::Bottom ? ads::AdPosition::Bottom : ads::AdPosition::Top;
}

ads::AdSize SdkSize(BannerSize size) {
    switch (size) {
        case BannerSize::Banner_Height_90:
            return ads::AdSize::FullWidth(90);
        case BannerSize::Banner_Height_50:
            return ads::AdSize::FullWidth(50);
        case BannerSize::Banner_Smart:
            break;
    }
    // Banner_Smart and any value outside the enum end here with the SDK's standard banner.
    return ads::AdSize::Banner();
}

}  // namespace

ConfigUtilityClientAdmobAdaptor::ConfigUtilityClientAdmobAdaptor()
    : alive_(std::make_shared<bool>(true)) {}

ConfigUtilityClientAdmobAdaptor::~ConfigUtilityClientAdmobAdaptor() {
    // The token goes first, so that no queued step, delayed retry or routine form can reach the
    // client once its ads are being torn down.
    alive_.reset();
    if (inbox_) inbox_->Close();
    if (bannerView_) bannerView_->Destroy();
    if (interstitial_) interstitial_->Destroy();
    if (rewarded_) rewarded_->Destroy();
}

// The failure count is clamped to 0..kMaxRetryExponent before the shift, which keeps the shift in
// range however long the failures go on. For example, 3 failures give 1 << 3 = 8 s, while 9 are
// clamped to 6 and give 64 s.
float ConfigUtilityClientAdmobAdaptor::RetryDelay(int failures) {
    const int exponent = std::clamp(failures, 0, kMaxRetryExponent);
    return static_cast<float>(1 << exponent);
}

// Keeps the component's serial instead of its pointer, so that a delayed retry can look it up
// again and notice that it is gone. Passing null clears both fields, and initialize then throws.
void ConfigUtilityClientAdmobAdaptor::setHostComponent(engine::Component* host) {
    hostWorld_ = host ? &host->world() : nullptr;
    hostComponent_ = host ? host->serial() : 0;
}

void ConfigUtilityClientAdmobAdaptor::OnMain(std::function<void()> step) {
    MainStep{inbox_, alive_}(std::move(step));
}

// --- initialisation ------------------------------------------------------------------------------

void ConfigUtilityClientAdmobAdaptor::initialize() {
    // Checked before any state changes, so a call that throws leaves the client as it was and can
    // be repeated once a host is set.
    if (!hostWorld_ || hostComponent_ == 0) {
        throw std::logic_error(std::string(kLogPrefix) +
                               "set the host component through setHostComponent before "
                               "ConfigUtilityClient.initialize()");
    }
    isInitialed = true;
    // The inbox has to exist before the MainStep below, which copies the pointer; a copy made
    // earlier would hold null and drop every callback.
    inbox_ = engine::MainThreadInbox::Over(hostWorld_->dispatcher());
    const MainStep post{inbox_, alive_};
    ads::MobileAds::Initialize(
        [post, this](const ads::InitializationStatus&) { post([this] { OnSdkInitialized(); }); });
    interRelay_ = std::make_shared<AdmobAdaptorInterstitialAdListener>();
    bannerRelay_ = std::make_shared<AdmobAdaptorBannerAdListener>();
    rewardRelay_ = std::make_shared<AdmobAdaptorRewardVideoAdListener>();
    interadListener = interRelay_;
    bannerListener = bannerRelay_;
    rewardListener = rewardRelay_;
}

// Runs on the main thread once the SDK is ready and starts the loads recorded so far. It calls
// CreateAndLoad directly, because LoadInterstitial and LoadRewardVideo would just set their flags
// again while admobInitialFinished is false.
void ConfigUtilityClientAdmobAdaptor::OnSdkInitialized() {
    Info("Admob SDK Initialized");
    // Each load on its own: one that throws does not keep the others from loading.
    if (loadInterstitialAfterInit) CreateAndLoad(Kind::Interstitial);
    if (loadRewardAfterInit) CreateAndLoad(Kind::Rewarded);
    if (loadBannerAfterInit) CreateAndLoad(Kind::Banner);
    // Set last, so that a load that throws above is still logged as an initialisation error. From
    // here on, load requests go straight to the SDK.
    admobInitialFinished = true;
}

// Builds and loads one ad and turns an exception into the same handling as a failure reported by
// the SDK, so callers need no try block of their own.
void ConfigUtilityClientAdmobAdaptor::CreateAndLoad(Kind kind) {
    try {
        switch (kind) {
            case Kind::Interstitial:
                CreateAndLoadInterstitial();
                return;
            case Kind::Rewarded:
                CreateAndLoadRewarded();
                return;
            case Kind::Banner:
                CreateAndLoadBanner();
                return;
        }
    } catch (const std::exception& e) {
        if (!admobInitialFinished) Error("Error occoured when initial admob");
        Error(e.what());
        // A load that threw counts as a failed load.
        switch (kind) {
            case Kind::Interstitial:
                HandleInterstitialLoadFailed(e.what());
                return;
            case Kind::Rewarded:
                HandleRewardedLoadFailed(e.what());
                return;
            case Kind::Banner:
                // HandleBannerLoadFailed keeps the view, unlike the other two failure handlers, so
                // it is dropped here; the next ShowBanner then builds a new one.
                bannerView_.reset();
                HandleBannerLoadFailed(e.what());
                return;
        }
    }
}

// --- creating and loading -------------------------------------------------------------------------

void ConfigUtilityClientAdmobAdaptor::CreateAndLoadInterstitial() {
    // Each event holds its own copy of the MainStep and just passes the client pointer along; the
    // pointer is first used on the main thread, after the token check.
    const MainStep post{inbox_, alive_};
    ads::InterstitialAdEvents events;
    events.loaded = [post, this] { post([this] { HandleInterstitialLoaded(); }); };
    events.failedToLoad = [post, this](const ads::AdError& error) {
        // The message is copied into the step because the error is a reference belonging to the
        // SDK's callback, which may have returned by the time the step runs.
        post([this, message = error.message] { HandleInterstitialLoadFailed(message); });
    };
    events.opening = [post, this] { post([this] { HandleInterstitialShown(); }); };
    events.closed = [post, this] { post([this] { HandleInterstitialClosed(); }); };
    // Leaving the application is what counts as a click on the interstitial.
    events.leavingApplication = [post, this] { post([this] { HandleInterstitialClicked(); }); };
    interstitial_ = std::make_unique<ads::InterstitialAd>(InterstitialAdUnitId, std::move(events));
    interstitial_->LoadAd(ads::AdRequest{});
}

void ConfigUtilityClientAdmobAdaptor::CreateAndLoadRewarded() {
    const MainStep post{inbox_, alive_};
    ads::RewardedAdEvents events;
    events.loaded = [post, this] { post([this] { HandleRewardedLoaded(); }); };
    events.failedToLoad = [post, this](const ads::AdError& error) {
        post([this, message = error.message] { HandleRewardedLoadFailed(message); });
    };
    events.opening = [post, this] { post([this] { HandleRewardedShown(); }); };
    events.failedToShow = [post, this](const ads::AdError& error) {
        post([this, message = error.message] { HandleRewardedShowFailed(message); });
    };
    // The reward's contents are ignored; listeners learn just that a reward was earned.
    events.earnedReward = [post, this](const ads::Reward&) {
        post([this] { HandleRewardedReward(); });
    };
    events.closed = [post, this] { post([this] { HandleRewardedClosed(); }); };
    rewarded_ = std::make_unique<ads::RewardedAd>(RewardedAdUnitId, std::move(events));
    rewarded_->LoadAd(ads::AdRequest{});
}

void ConfigUtilityClientAdmobAdaptor::CreateAndLoadBanner() {
    const MainStep post{inbox_, alive_};
    ads::BannerViewEvents events;
    events.loaded = [post, this] { post([this] { HandleBannerLoaded(); }); };
    events.failedToLoad = [post, this](const ads::AdError& error) {
        post([this, message = error.message] { HandleBannerLoadFailed(message); });
    };
    // The banner's opening event is treated as the click.
    events.opening = [post, this] { post([this] { HandleBannerClicked(); }); };
    // Size and position are read at this moment, so a position chosen before initialisation takes
    // effect here.
    bannerView_ = std::make_unique<ads::BannerView>(BannerAdUnitId, SdkSize(preferedBannerSize),
                                                    SdkPosition(currBannerPos), std::move(events));
    bannerView_->LoadAd(ads::AdRequest{});
}

// Runs the action on the host component after the delay in seconds. The action must check for
// itself that the client still lives, since the coroutine belongs to the host and can outlast the
// client.
void ConfigUtilityClientAdmobAdaptor::TryInvoke(std::function<void()> action, float delay) {
    engine::Log::Info("Delay Run function in " + std::to_string(static_cast<int>(delay)) +
                      " second");
    engine::World* world = hostWorld_;
    const uint64_t host = hostComponent_;
    OnMain([world, host, delay, action = std::move(action)] {
        engine::Component* component = world->FindComponentBySerial(host);
        // With the host component gone there is nothing to run the coroutine, and the delayed
        // action is dropped.
        if (!component) return;
        component->StartCoroutine(WaitThenRun(delay, action));
    });
}

// --- banner ------------------------------------------------------------------------------------------

void ConfigUtilityClientAdmobAdaptor::ShowBanner(int, BannerPosition pos) {
    currBannerPos = pos == BannerPosition::Bottom ? BannerPosition::Bottom : BannerPosition::Top;
    if (!admobInitialFinished) {
        loadBannerAfterInit = true;
        return;
    }
    if (!bannerView_) CreateAndLoad(Kind::Banner);
    // Still null when the creation above threw, since CreateAndLoad catches the exception and
    // drops the view.
    if (!bannerView_) return;
    bannerView_->SetPosition(SdkPosition(currBannerPos));
    bannerView_->Show();
}

// Applies the change to an existing view and also remembers a hide that comes before the first
// load, because HandleBannerLoaded would otherwise show the banner on arrival. A later show
// cancels the remembered hide.
void ConfigUtilityClientAdmobAdaptor::SetBannerVisibility(bool show) {
    if (show) {
        if (bannerView_) bannerView_->Show();
        needHideAfterLoaded = false;
        return;
    }
    if (bannerView_) bannerView_->Hide();
    if (!bannerAlreadyLoaded) needHideAfterLoaded = true;
}

void ConfigUtilityClientAdmobAdaptor::SetBannerVisibility(bool show, bool) {
    SetBannerVisibility(show);
}

void ConfigUtilityClientAdmobAdaptor::SetPreferedBannerSize(BannerSize size) {
    // Stored even after initialize, where the error is logged as well; an existing banner keeps
    // its size, and one built later uses the new value.
    preferedBannerSize = size;
    if (isInitialed) Error("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
}

void ConfigUtilityClientAdmobAdaptor::ForceUpdateBannerPosition(BannerPosition pos) {
    currBannerPos = pos == BannerPosition::Bottom ? BannerPosition::Bottom : BannerPosition::Top;
    if (bannerView_) bannerView_->SetPosition(SdkPosition(currBannerPos));
}

// --- interstitial and rewarded ------------------------------------------------------------------

void ConfigUtilityClientAdmobAdaptor::LoadInterstitial() {
    if (!admobInitialFinished) {
        loadInterstitialAfterInit = true;
        return;
    }
    // An interstitial that is loading or loaded is kept, so repeated calls do not start a second
    // load.
    if (!interstitial_) CreateAndLoad(Kind::Interstitial);
}

bool ConfigUtilityClientAdmobAdaptor::IsInterstitialLoaded(int) {
    return interstitial_ && interstitial_->IsLoaded();
}

// True means that the SDK was asked to show the ad; what happens next arrives through the events.
bool ConfigUtilityClientAdmobAdaptor::ShowInterstitial(int plaiceid) {
    if (!IsInterstitialLoaded(plaiceid)) return false;
    interstitial_->Show();
    return true;
}

void ConfigUtilityClientAdmobAdaptor::LoadRewardVideo() {
    if (!admobInitialFinished) {
        loadRewardAfterInit = true;
        return;
    }
    if (!rewarded_) CreateAndLoad(Kind::Rewarded);
}

bool ConfigUtilityClientAdmobAdaptor::IsRewardLoaded() {
    return rewarded_ && rewarded_->IsLoaded();
}

// As with the interstitial, true does not promise that the ad appears: a failure to show is
// reported later to HandleRewardedShowFailed.
bool ConfigUtilityClientAdmobAdaptor::ShowRewardAd() {
    if (!IsRewardLoaded()) return false;
    rewarded_->Show();
    return true;
}

// Drops all three ads but leaves the initialised state alone, so a later load or ShowBanner can
// build new ones without another initialize.
void ConfigUtilityClientAdmobAdaptor::CleanUp() {
    if (bannerView_) bannerView_->Destroy();
    if (interstitial_) interstitial_->Destroy();
    bannerView_.reset();
    interstitial_.reset();
    rewarded_.reset();
}

// --- routine forms: one frame later, the plain operation ---------------------------------------

namespace {

// Waits one frame, then answers with `operation` while the client lives.
engine::Routine OneFrameLater(std::weak_ptr<bool> alive, std::function<bool()> operation,
                              BoolCallback callback) {
    co_await engine::NextFrame();
    // The operation captures the client's raw pointer, so this test must come before it. When the
    // client is gone, the routine ends without calling back.
    if (alive.expired()) co_return;
    const bool answer = operation();
    if (callback) callback(answer);
}

}  // namespace

engine::Routine ConfigUtilityClientAdmobAdaptor::IsBannerLoadedCo(BoolCallback callback) {
    return OneFrameLater(alive_, [this] { return IsBannerLoaded(); }, std::move(callback));
}

engine::Routine ConfigUtilityClientAdmobAdaptor::IsInterstitialLoadedCo(int placeid,
                                                                       BoolCallback callback) {
    return OneFrameLater(alive_, [this, placeid] { return IsInterstitialLoaded(placeid); },
                         std::move(callback));
}

engine::Routine ConfigUtilityClientAdmobAdaptor::ShowInterstitialCo(int plaiceid,
                                                                   BoolCallback callback) {
    return OneFrameLater(alive_, [this, plaiceid] { return ShowInterstitial(plaiceid); },
                         std::move(callback));
}

engine::Routine ConfigUtilityClientAdmobAdaptor::IsRewardLoadedCo(BoolCallback callback) {
    return OneFrameLater(alive_, [this] { return IsRewardLoaded(); }, std::move(callback));
}

engine::Routine ConfigUtilityClientAdmobAdaptor::ShowRewardAdCo(BoolCallback callback) {
    return OneFrameLater(alive_, [this] { return ShowRewardAd(); }, std::move(callback));
}

// --- the SDK's events, on the main thread ---------------------------------------------------

void ConfigUtilityClientAdmobAdaptor::HandleInterstitialLoaded() {
    Info("Interstitial loaded");
    // A success ends the run of failures, so the next failure starts again at the 2 s delay.
    interstitialRetryAttempt = 0;
    interRelay_->onALInterstitialSuccess();
}

void ConfigUtilityClientAdmobAdaptor::HandleInterstitialLoadFailed(const std::string& message) {
    Info("Interstitial failed to load with error code: " + message);
    // Counted before the delay is computed: the first failure makes it 1 and waits 2 s, the second
    // makes it 2 and waits 4 s.
    ++interstitialRetryAttempt;
    if (interstitial_) interstitial_->Destroy();
    // Without this reset the retry would do nothing, because LoadInterstitial skips loading while
    // the pointer is set.
    interstitial_.reset();
    TryInvoke([this, token = std::weak_ptr<bool>(alive_)] {
        if (!token.expired()) LoadInterstitial();
    }, RetryDelay(interstitialRetryAttempt));
    interRelay_->onALInterstitialFailure();
}

void ConfigUtilityClientAdmobAdaptor::HandleInterstitialShown() {
    Info("I got InterstitialAdShowSucceededEvent");
    interRelay_->onALInterstitialShow();
}

void ConfigUtilityClientAdmobAdaptor::HandleInterstitialClicked() {
    Info("I got InterstitialAdClickedEvent");
    interRelay_->onALInterstitialClick();
}

// Replaces the used ad before listeners hear of the dismissal, so the next load is already under
// way when they react. If that load throws, they get the failure event first and the dismissal
// after it.
void ConfigUtilityClientAdmobAdaptor::HandleInterstitialClosed() {
    Info("Interstitial dismissed");
    if (interstitial_) interstitial_->Destroy();
    interstitial_.reset();
    LoadInterstitial();
    interRelay_->onALInterstitialDismiss();
}

void ConfigUtilityClientAdmobAdaptor::HandleRewardedLoaded() {
    Info("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
    rewardRelay_->onALRewardVideoSuccess();
}

void ConfigUtilityClientAdmobAdaptor::HandleRewardedLoadFailed(const std::string& message) {
    Info("Rewarded ad failed to load with error code: " + message);
    ++rewardedRetryAttempt;
    // Cleared so that LoadRewardVideo builds a new ad when the retry comes due.
    rewarded_.reset();
    TryInvoke([this, token = std::weak_ptr<bool>(alive_)] {
        if (!token.expired()) LoadRewardVideo();
    }, RetryDelay(rewardedRetryAttempt));
    rewardRelay_->onALRewardVideoFailure();
}

void ConfigUtilityClientAdmobAdaptor::HandleRewardedShown() {
    Info("Rewarded ad displayed");
    rewardRelay_->onALRewardVideoShow();
}

// Raises the reward without touching the ad, which stays in place until its close event replaces
// it.
void ConfigUtilityClientAdmobAdaptor::HandleRewardedReward() {
    Info("Rewarded ad received reward");
    rewardRelay_->onALRewardVideoFinishWithReward();
}

void ConfigUtilityClientAdmobAdaptor::HandleRewardedClosed() {
    Info("Rewarded ad dismissed");
    rewarded_.reset();
    LoadRewardVideo();
    rewardRelay_->onALRewardVideoDismiss();
}

// Listeners get the dismiss event here too, so a show that failed also ends for them, with no
// reward raised. The retry counter is left alone because the load itself had succeeded.
void ConfigUtilityClientAdmobAdaptor::HandleRewardedShowFailed(const std::string& message) {
    Info("Rewarded ad failed to display with error code: " + message);
    rewarded_.reset();
    LoadRewardVideo();
    rewardRelay_->onALRewardVideoDismiss();
}

void ConfigUtilityClientAdmobAdaptor::HandleBannerLoaded() {
    Info("banner ad loaded");
    bannerLoaded = true;
    // Just the first load decides visibility. Later loads skip this block, so a banner hidden in
    // the meantime is not shown again by a refresh.
    if (!bannerAlreadyLoaded) {
        bannerAlreadyLoaded = true;
        if (needHideAfterLoaded) {
            needHideAfterLoaded = false;
            if (bannerView_) bannerView_->Hide();
            Info("call applovin hide banner after loaded");
        } else if (bannerView_) {
            bannerView_->Show();
        }
    }
    bannerRelay_->onALBannerSuccess();
}

// Starts no retry and keeps the view, unlike the interstitial and rewarded handlers.
void ConfigUtilityClientAdmobAdaptor::HandleBannerLoadFailed(const std::string& message) {
    Info("Banner failed to display with error code: " + message);
    bannerLoaded = false;
    bannerRelay_->onALBannerFailure();
}

void ConfigUtilityClientAdmobAdaptor::HandleBannerClicked() {
    Info("banner ad clicked");
    bannerRelay_->onALBannerClick();
}

}  // namespace ConfigUtility
