#pragma once
// The ad client that the game uses: one banner, one interstitial and one
// rewarded ad through the ad SDK (platform/sdk/ads).
//   - Loads asked for before the SDK has initialised wait for it; the
//     initialisation callback then loads what was asked for, interstitial
//     first, each load on its own (one that throws does not stop the others).
//   - A failed interstitial or rewarded load (or one that throws) is tried
//     again after 2, 4, 8, 16, 32, 64 s, then 64 s each time, until one
//     loads; a closed ad, or one that failed to show, is loaded again at once.
//   - A banner hidden before its first load stays hidden when it arrives.
// The SDK calls back on its own thread; every callback is handed to the
// main thread of the host component's world and handled there, in the order
// the SDK gave them (a reward reported before a close is handled before it).
// The delayed retries run as routines on the host component. Every log line
// starts with "<Admob Mediation>: ".
#include <cstdint>
#include <memory>
#include <string>

#include "services/ads/client/AdmobAdaptorListeners.h"
#include "services/ads/client/IConfigUtilityClient.h"

namespace engine {
class Component;
class MainThreadInbox;
class World;
namespace ads {
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace ads
}  // namespace engine

namespace ConfigUtility {

class ConfigUtilityClientAdmobAdaptor : public IConfigUtilityClient {
  public:
    static constexpr const char* kLogPrefix = "<Admob Mediation>: ";
    static constexpr int kMaxRetryExponent = 6;

    // The three unit ids (settings of the client; the network's test units).
    std::string BannerAdUnitId = "ca-app-pub-3940256099942544/6300978111";
    std::string InterstitialAdUnitId = "ca-app-pub-3940256099942544/1033173712";
    std::string RewardedAdUnitId = "ca-app-pub-3940256099942544/5224354917";

    ConfigUtilityClientAdmobAdaptor();
    ~ConfigUtilityClientAdmobAdaptor() override;

    // The component that runs the delayed work; set it before initialize.
    void setHostComponent(engine::Component* host);

    // Throws std::logic_error when no host component was set.
    void initialize() override;
    void UpdateOrientation(int) override {}
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    void SetBannerVisibility(bool show, bool autopause) override;
    void SetPreferedBannerSize(BannerSize size) override;
    void ForceUpdateBannerPosition(BannerPosition pos) override;
    bool IsBannerLoaded() override { return bannerLoaded; }
    engine::Routine IsBannerLoadedCo(BoolCallback callback) override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placeid) override;
    engine::Routine IsInterstitialLoadedCo(int placeid, BoolCallback callback) override;
    bool ShowInterstitial(int plaiceid) override;
    engine::Routine ShowInterstitialCo(int plaiceid, BoolCallback callback) override;
    void LoadRewardVideo() override;
    bool IsRewardLoaded() override;
    engine::Routine IsRewardLoadedCo(BoolCallback callback) override;
    bool ShowRewardAd() override;
    engine::Routine ShowRewardAdCo(BoolCallback callback) override;
    void CleanUp() override;

    // The retry delay in seconds after the n-th failure in a row: 2^min(6, n).
    static float RetryDelay(int failures);

    // --- state, for tests ----------------------------------------------------------------
    bool initialed() const { return isInitialed; }
    bool initialFinished() const { return admobInitialFinished; }
    int interstitialRetries() const { return interstitialRetryAttempt; }
    int rewardedRetries() const { return rewardedRetryAttempt; }
    bool hasBannerView() const { return bannerView_ != nullptr; }
    bool hasInterstitial() const { return interstitial_ != nullptr; }
    bool hasRewarded() const { return rewarded_ != nullptr; }
    BannerSize preferedSize() const { return preferedBannerSize; }

  private:
    enum class Kind { Interstitial, Rewarded, Banner };

    void OnMain(std::function<void()> step);
    void OnSdkInitialized();
    void CreateAndLoad(Kind kind);
    void CreateAndLoadInterstitial();
    void CreateAndLoadRewarded();
    void CreateAndLoadBanner();
    void TryInvoke(std::function<void()> action, float delay);

    void HandleInterstitialLoaded();
    void HandleInterstitialLoadFailed(const std::string& message);
    void HandleInterstitialShown();
    void HandleInterstitialClicked();
    void HandleInterstitialClosed();
    void HandleRewardedLoaded();
    void HandleRewardedLoadFailed(const std::string& message);
    void HandleRewardedShown();
    void HandleRewardedReward();
    void HandleRewardedClosed();
    void HandleRewardedShowFailed(const std::string& message);
    void HandleBannerLoaded();
    void HandleBannerLoadFailed(const std::string& message);
    void HandleBannerClicked();

    bool isInitialed = false;
    bool admobInitialFinished = false;
    BannerSize preferedBannerSize = BannerSize::Banner_Height_50;
    BannerPosition currBannerPos = BannerPosition::Bottom;
    bool bannerLoaded = false;
    bool bannerAlreadyLoaded = false;
    bool needHideAfterLoaded = false;
    bool loadBannerAfterInit = false;
    bool loadInterstitialAfterInit = false;
    bool loadRewardAfterInit = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;

    engine::World* hostWorld_ = nullptr;
    uint64_t hostComponent_ = 0;  // the host's serial
    std::shared_ptr<engine::MainThreadInbox> inbox_;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<engine::ads::BannerView> bannerView_;
    std::unique_ptr<engine::ads::InterstitialAd> interstitial_;
    std::unique_ptr<engine::ads::RewardedAd> rewarded_;
    std::shared_ptr<AdmobAdaptorInterstitialAdListener> interRelay_;
    std::shared_ptr<AdmobAdaptorBannerAdListener> bannerRelay_;
    std::shared_ptr<AdmobAdaptorRewardVideoAdListener> rewardRelay_;
};

}  // namespace ConfigUtility
