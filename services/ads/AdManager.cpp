/*
 * Owns the ad client and turns its events into state the game can poll. Awake copies the unit ids,
 * creates the client, subscribes and starts loading; load events then raise admob_full_ok or
 * admob_video_ok, and a show that starts lowers its flag again. The close of a rewarded video
 * travels through the inbox to the main thread, where ScheduleOutcome picks completed or
 * interrupted and passes it to GUIEventHandler. Banner calls go straight to the client, and
 * checkVideo keeps the video button in step by polling.
 */
#include "services/ads/AdManager.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadInbox.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "services/ads/AdController.h"
#include "services/ads/IAdShell.h"
#include "services/ads/client/ConfigUtilityClientAdmobAdaptor.h"
#include "state/analytics/FlurryManager.h"
#include "state/app/GUIEventHandler.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"
#include "toolkit/prefs/GUIPlayerPrefs.h"

namespace {

using ConfigUtility::AdEventArgs;
using ConfigUtility::AdListener;

// These values are static and outlive a manager, so they are put back here for the next start. The
// three "first" switches return to true, not false.
void ResetStatics() {
    AdManager::admob_full_ok = false;
    AdManager::admob_video_ok = false;
    AdManager::didWatchRewardVideo = false;
    for (std::string* id :
         {&AdManager::banner_id, &AdManager::full_id, &AdManager::reward_id,
          &AdManager::fb_banner_id, &AdManager::fb_full_id, &AdManager::fb_reward_id,
          &AdManager::high_admob_banner_id, &AdManager::high_admob_full_id,
          &AdManager::high_admob_reward_id, &AdManager::high_fb_banner_id,
          &AdManager::high_fb_full_id, &AdManager::high_fb_reward_id}) {
        id->clear();
    }
    AdManager::admob_banner_first = AdManager::admob_full_first = AdManager::admob_reward_first =
        true;
}

// A handler that only logs its line.
ConfigUtility::AdEventHandler Logs(const char* line) {
    return [line](const AdListener&, const AdEventArgs&) { engine::Log::Info(line); };
}

// A handler that logs its line and raises a flag.
ConfigUtility::AdEventHandler Sets(const char* line, std::atomic<bool>& flag) {
    // The flag is captured by reference, which needs a flag that outlives the handler; the ones
    // passed in this file are static members.
    return [line, &flag](const AdListener&, const AdEventArgs&) {
        engine::Log::Info(line);
        flag = true;
    };
}

}  // namespace

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

// Gathers the static ids into a separate copy, the reverse of CopyConfiguration. A new id has to
// be added to both, and to ResetStatics.
AdUnitIds AdManager::UnitIds() {
    AdUnitIds ids;
    ids.banner_id = banner_id;
    ids.full_id = full_id;
    ids.reward_id = reward_id;
    ids.fb_banner_id = fb_banner_id;
    ids.fb_full_id = fb_full_id;
    ids.fb_reward_id = fb_reward_id;
    ids.high_admob_banner_id = high_admob_banner_id;
    ids.high_admob_full_id = high_admob_full_id;
    ids.high_admob_reward_id = high_admob_reward_id;
    ids.high_fb_banner_id = high_fb_banner_id;
    ids.high_fb_full_id = high_fb_full_id;
    ids.high_fb_reward_id = high_fb_reward_id;
    ids.admob_banner_first = admob_banner_first;
    ids.admob_full_first = admob_full_first;
    ids.admob_reward_first = admob_reward_first;
    return ids;
}

void AdManager::Awake() {
    SingleInstance<AdManager>::Awake();
    // The static local makes the registration happen once per process, however many managers
    // awake.
    static const bool registered = engine::ResetRegistry::Add("AdManager", ResetStatics);
    (void)registered;
    world().Provide<IAdService>(this);
    inbox_ = engine::MainThreadInbox::Over(world().dispatcher());
    // A button set in the scene wins; the search by name runs only when that id resolves to
    // nothing.
    if (!world().Get(videoBtn)) {
        if (engine::GameObject* icon = world().Find(kVideoIconName)) videoBtn = icon->id();
    }
    // The ids are copied before the client exists, so a call to UnitIds during its initialization
    // already finds them.
    CopyConfiguration();
    auto client = std::make_unique<ConfigUtility::ConfigUtilityClientAdmobAdaptor>();
    client->setHostComponent(this);
    client->initialize();
    // Subscribe uses configclient without a check, so it has to be stored first.
    configclient = std::move(client);
    Subscribe();
    checkVideo();
}

void AdManager::OnDestroy() {
    // The inbox is closed before the client goes, because the client's close handler can post to
    // it until then.
    if (inbox_) inbox_->Close();
    configclient.reset();
    SingleInstance<AdManager>::OnDestroy();
}

void AdManager::CopyConfiguration() {
    // Without a GameConfig the defaults of GameConfigValues are used. The cast gives both branches
    // the same type, and config is a copy.
    const GameConfigValues config =
        GameConfig::Instance ? static_cast<const GameConfigValues&>(*GameConfig::Instance)
                             : GameConfigValues{};
    const AdUnitIds ids = AdUnitIds::From(config);
    banner_id = ids.banner_id;
    full_id = ids.full_id;
    reward_id = ids.reward_id;
    fb_banner_id = ids.fb_banner_id;
    fb_full_id = ids.fb_full_id;
    fb_reward_id = ids.fb_reward_id;
    admob_banner_first = ids.admob_banner_first;
    admob_full_first = ids.admob_full_first;
    admob_reward_first = ids.admob_reward_first;
    high_admob_banner_id = ids.high_admob_banner_id;
    high_admob_full_id = ids.high_admob_full_id;
    high_admob_reward_id = ids.high_admob_reward_id;
    high_fb_banner_id = ids.high_fb_banner_id;
    high_fb_full_id = ids.high_fb_full_id;
    high_fb_reward_id = ids.high_fb_reward_id;
}

// The handlers may run on any thread: they only write the flags and hand the
// close of a rewarded video to the main thread.
void AdManager::Subscribe() {
    ConfigUtility::IInterstitialAdListener& inter = *configclient->interadListener;
    inter.OnDismiss().Add(Logs("HandleFullAdClosed event received"));
    inter.OnShow().Add(Logs("HandleFullAdOpened event received"));
    inter.OnSuccess().Add(Sets("HandleFullAdLoaded event received", admob_full_ok));
    inter.OnFailure().Add(Logs("HandleFullFailedToReceiveAd event received with message"));
    inter.OnClick().Add(Logs("HandleFullAdLeavingApplication event received"));
    // Loading starts only after the handlers are in place, so even a load that finishes at once
    // raises its flag. The rewarded video below follows the same order.
    configclient->LoadInterstitial();

    ConfigUtility::IRewardVideoAdListener& reward = *configclient->rewardListener;
    reward.OnFinishWithReward().Add(
        Sets("HandleRewardBasedVideoRewarded event received for", didWatchRewardVideo));
    // The handler holds its own handle to the inbox and the manager's serial instead of this. The
    // serial is resolved on the main thread, and if the manager is gone by then, the step does
    // nothing.
    reward.OnDismiss().Add([inbox = inbox_, w = &world(), serial = serial()](const AdListener&,
                                                                             const AdEventArgs&) {
        engine::Log::Info("HandleRewardBasedVideoClosed event received");
        inbox->Post([w, serial] {
            if (auto* self = w->ResolveComponent<AdManager>(serial)) self->ScheduleOutcome();
        });
    });
    reward.OnSuccess().Add(Sets("HandleRewardBasedVideoLoaded event received", admob_video_ok));
    reward.OnClick().Add(Logs("HandleRewardBasedVideoLeftApplication event received"));
    reward.OnFailure().Add(Logs("HandleRewardBasedVideoFailedToLoad event received with message"));
    reward.OnShow().Add(Logs("HandleRewardBasedVideoOpened event received"));
    configclient->LoadRewardVideo();
}

void AdManager::HandleRewardBasedVideoStarted() {
    engine::Log::Info("HandleRewardBasedVideoStarted event received");
}

// On the main thread: the flag is read now, so a reward reported after the
// close but before this step still counts.
void AdManager::ScheduleOutcome() {
    // Runs for both outcomes and before the hub is looked up, so it is called even when the
    // outcome itself cannot be delivered.
    if (onRewardVideoFinish) onRewardVideoFinish();
    GUIEventHandler* hub = GUIEventHandler::Instance;
    if (!hub) {
        engine::Log::Warning("AdManager: no GUIEventHandler; the rewarded video's outcome is lost");
        return;
    }
    if (didWatchRewardVideo) {
        // The outcome is fixed now and only its delivery waits; a reward reported during the delay
        // does not change it. The timer belongs to the hub, which is also the object the lambda
        // uses.
        hub->Invoke("RewardVideoCompleted", kOutcomeDelay, [hub] { hub->RewardVideoCompleted(); });
    } else {
        hub->Invoke("RewardVideoInterrupted", kOutcomeDelay,
                    [hub] { hub->RewardVideoInterrupted(); });
    }
}

// --- banner ------------------------------------------------------------------------------------------

namespace {

// Screen pixels per density-independent unit.
float UnitScale(float dpi) {
    // 480 dpi gives 3 pixels per unit. A screen that reports no dpi counts as one pixel per unit,
    // which also keeps the division in BannerUnitsHigh away from zero.
    return dpi > 0 ? dpi / 160.0f : 1.0f;
}

// The banner's height in units: 50 up to 800 units across, else 90.
int BannerUnitsHigh(int width, float scale) {
    // The fraction is dropped before the comparison: 1080 pixels at scale 3 are 360 units, so 50
    // high; 2560 at scale 2 are 1280, so 90.
    const int w = static_cast<int>(static_cast<float>(width) / scale);
    return w <= 800 ? 50 : 90;
}

}  // namespace

float AdManager::BannerHeightFor(int width, int height, float dpi) {
    const float s = UnitScale(dpi);
    // At 1080 x 1920 and 480 dpi the banner is 3 * 50 = 150 pixels, which the lower limit raises
    // to 160.
    const float p = std::max(s * static_cast<float>(BannerUnitsHigh(width, s)), 160.0f);
    // Screens about twice as tall as wide, or taller, get double the height. For 1080 x 1920, 1925
    // is not above 2160, so 160 stays; for 1080 x 2400, 2405 is, so the result is 320. The 5
    // pixels let an exact 2:1 screen count as tall.
    return height + 5 > 2 * width ? 2 * p : p;
}

int AdManager::bannerViewHeight() const {
    // This is in density-independent units, 50 or 90, whereas UIBannerAdHeight returns pixels with
    // the lower limit and the doubling applied.
    return BannerUnitsHigh(engine::Screen::width(), UnitScale(engine::Screen::dpi()));
}

ConfigUtility::BannerSize AdManager::GetAndroidBannerSize() const {
    return ConfigUtility::BannerSize::Banner_Height_50;
}

float AdManager::UIBannerAdHeight() {
    return BannerHeightFor(engine::Screen::width(), engine::Screen::height(),
                           engine::Screen::dpi());
}

void AdManager::SetUIBannerAdHeight(float value) {
    GUI::DevPackage::GUIPlayerPrefs::SetInt(kBannerHeightKey, static_cast<int32_t>(value));
}

void AdManager::TryDisplayBannerAd() {
    engine::Log::Info("Ads: " + banner_id);
    Loadbanner();
}

void AdManager::Loadbanner() {
    // The policy is asked again here because TryDisplayBannerAd can be called without going
    // through AdController.
    AdController* policy = AdController::Instance;
    if (!configclient || !policy || !policy->ShouldShowBannerAD()) return;
    configclient->ShowBanner(0, ConfigUtility::BannerPosition::Bottom);
}

void AdManager::RemoveBannerAd() {
    // Only the visibility changes. AdController's didShowBannerAd stays set, so its triggers do
    // not request the banner again.
    if (configclient) configclient->SetBannerVisibility(false);
}

void AdManager::TryResetBannerPosition() {
    StartBannerReposition(kRepositionDelay);
}

void AdManager::StartBannerReposition(float delay) {
    StartCoroutine(DelayedReposition(delay));
}

engine::Routine AdManager::DelayedReposition(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The client is checked after the wait, since it may have been released in the meantime.
    if (configclient) configclient->ForceUpdateBannerPosition(ConfigUtility::BannerPosition::Bottom);
}

// --- full-screen ads -------------------------------------------------------------------------------

bool AdManager::isInterstitialADReady() {
    // Both must agree: the client reports a loaded ad, and its load event has been seen since the
    // last show.
    return configclient && configclient->IsInterstitialLoaded(0) && admob_full_ok;
}

bool AdManager::showInterstitialAd() {
    if (!isInterstitialADReady()) return false;
    // On a failed start the loaded flag stays up and nothing is counted, so a later call can try
    // the same ad again. The false also keeps AdController from storing a show.
    if (!configclient->ShowInterstitial(0)) {
        engine::Log::Warning("AdManager: the interstitial did not start; nothing counted");
        return false;
    }
    // Marked only once the ad has started; marked earlier, a failed start would leave the mark to
    // be used up by an ordinary pause.
    if (IAdShell* shell = world().Find<IAdShell>()) shell->MarkNextPauseAsOwn();
    GameData::AddFulladCnt(1);
    // The ad is used up, so further shows are refused until another load event raises the flag.
    admob_full_ok = false;
    if (FlurryManager* analytics = FlurryManager::Instance) analytics->ReportFullAdsShow();
    return true;
}

bool AdManager::isRewardADReady() {
    return configclient && configclient->IsRewardLoaded() && admob_video_ok;
}

void AdManager::showRewardAd() {
    if (!isRewardADReady()) return;
    // Cleared before the start, so a reward left from an earlier video does not count, and one
    // reported by this video is not wiped out afterwards.
    didWatchRewardVideo = false;
    if (!configclient->ShowRewardAd()) {
        // Whoever waits for the outcome hears that it did not happen.
        engine::Log::Warning("AdManager: the rewarded video did not start; it ends as interrupted");
        // didWatchRewardVideo was just cleared, so this normally takes the interrupted branch, and
        // the caller gets its answer through the same path as after a real close.
        ScheduleOutcome();
        return;
    }
    if (IAdShell* shell = world().Find<IAdShell>()) shell->MarkNextPauseAsOwn();
    GameData::AddVideoadCnt(1);
    admob_video_ok = false;
    if (FlurryManager* analytics = FlurryManager::Instance) analytics->ReportRewardAdsShow();
}

// --- the video button --------------------------------------------------------------------------------

void AdManager::checkVideo() {
    // The id is resolved on each pass, so a button that has been destroyed is simply not found. It
    // shows only when a video is ready and the shell reports being in the game.
    if (engine::GameObject* button = world().Get(videoBtn)) {
        IAdShell* shell = world().Find<IAdShell>();
        button->SetActive(isRewardADReady() && shell && shell->InGame());
    } else if (!warnedNoVideoButton_) {
        // Warns once; without this flag the repeating check would log the same line on each pass.
        warnedNoVideoButton_ = true;
        engine::Log::Warning(
            "AdManager: no \"VideoIcon\" object; the rewarded-video button is not shown");
    }
    // Each pass schedules the next, also when there is no button, so one that resolves later is
    // picked up. Awake makes the first call; another direct call could start a second chain.
    Invoke("checkVideo", kCheckVideoPeriod, [this] { checkVideo(); });
}

void AdManager::hideVideoBtn() {
    // Hides the button at once, but only until the next checkVideo pass, which shows it again if a
    // video is still ready in the game.
    if (engine::GameObject* button = world().Get(videoBtn)) button->SetActive(false);
}
