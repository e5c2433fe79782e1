#pragma once
// The ad wiring: builds the ad client (the AdMob client over the ad SDK),
// keeps one readiness flag per full-screen kind, shows ads, counts and
// reports every show that started, turns the end of a rewarded video into
// GUIEventHandler's completed or interrupted event on the main thread, shows
// the play screen's video button while a video is ready and play is up, and
// works out the banner's height. Provides IAdService to its world.
//
// The client's listeners may be raised on any thread: their handlers only
// write the three flags (atomics) and hand the rest to the main thread.
//
// Shows: a show is counted ("report_fullad_cnt" / "report_videoad_cnt"),
// reported to analytics ("FullAdsShow" / "RewardAdsShow") and marks the next
// pause as the game's own (IAdShell) only when the client started it. A
// rewarded show that the client refuses ends as interrupted, like one that
// fails on the screen, so that a dialog waiting for the outcome always
// hears one.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/ObjectId.h"
#include "platform/engine/Routine.h"
#include "services/ads/AdUnitIds.h"
#include "services/ads/IAdService.h"
#include "services/ads/client/BannerSize.h"
#include "toolkit/singleton/SingleInstance.h"

namespace ConfigUtility {
class IConfigUtilityClient;
}
namespace engine {
class MainThreadInbox;
}

class AdManager : public SingleInstance<AdManager>, public IAdService {
  public:
    static constexpr const char* kVideoIconName = "VideoIcon";
    static constexpr float kCheckVideoPeriod = 2;
    static constexpr float kOutcomeDelay = 0.5f;
    static constexpr float kRepositionDelay = 1;
    static constexpr const char* kBannerHeightKey = "adBannerHeight";

    std::unique_ptr<ConfigUtility::IConfigUtilityClient> configclient;
    // The play screen's rewarded-video button: set by the scene, else the
    // active object named "VideoIcon" when this is created.
    engine::ObjectId videoBtn;
    // Runs on the main thread when a rewarded video has closed, just before
    // its outcome is scheduled.
    std::function<void()> onRewardVideoFinish;

    static inline std::atomic<bool> admob_full_ok{false};
    static inline std::atomic<bool> admob_video_ok{false};
    static inline std::atomic<bool> didWatchRewardVideo{false};

    // Copied from the configuration when this is created.
    static inline std::string banner_id, full_id, reward_id, fb_banner_id, fb_full_id,
        fb_reward_id, high_admob_banner_id, high_admob_full_id, high_admob_reward_id,
        high_fb_banner_id, high_fb_full_id, high_fb_reward_id;
    static inline bool admob_banner_first = true;
    static inline bool admob_full_first = true;
    static inline bool admob_reward_first = true;
    static AdUnitIds UnitIds();

    AdManager();
    ~AdManager() override;

    void Awake() override;
    void OnDestroy() override;

    // --- banner ----------------------------------------------------------------------------
    float UIBannerAdHeight() override;
    void SetUIBannerAdHeight(float value);
    // The arithmetic: W x H pixels at D dots per inch.
    static float BannerHeightFor(int width, int height, float dpi);
    void Init() {}
    void TryDisplayBannerAd();
    void Loadbanner();
    void RemoveBannerAd();
    void TryResetBannerPosition();
    // Moves the banner to the bottom again `delay` seconds from now.
    void StartBannerReposition(float delay);

    // --- full-screen ads ----------------------------------------------------------------------
    bool isInterstitialADReady() override;
    bool showInterstitialAd() override;
    bool isRewardADReady();
    void showRewardAd() override;
    void hideVideoBtn() override;

    // --- the listener handlers ------------------------------------------------------------------
    static void HandleRewardBasedVideoStarted();

  private:
    // The banner's height in density-independent units on this screen: 50
    // up to 800 units across, else 90 (the test of the height arithmetic).
    int bannerViewHeight() const;
    // The size asked of the client; the standard height whatever the density.
    ConfigUtility::BannerSize GetAndroidBannerSize() const;

    void Subscribe();
    void CopyConfiguration();
    void checkVideo();
    void ScheduleOutcome();
    engine::Routine DelayedReposition(float delay);

    std::shared_ptr<engine::MainThreadInbox> inbox_;
    bool warnedNoVideoButton_ = false;
};
