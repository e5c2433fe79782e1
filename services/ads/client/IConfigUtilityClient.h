#pragma once
// The one ad client that the ad manager drives, whatever network is behind
// it. The listener fields are empty until `initialize` fills them; the owner
// subscribes right after it. Routine forms are run by the caller on one of
// its components and answer through `callback` (which may be empty).
// `placeid` / `plaiceid` select an ad slot of a kind; the game passes 0.
#include <functional>
#include <memory>

#include "platform/engine/Routine.h"
#include "services/ads/client/AdListeners.h"
#include "services/ads/client/BannerSize.h"

namespace ConfigUtility {

using BoolCallback = std::function<void(bool)>;

class IConfigUtilityClient {
  public:
    virtual ~IConfigUtilityClient() = default;

    std::shared_ptr<IBannerAdListener> bannerListener;
    std::shared_ptr<IInterstitialAdListener> interadListener;
    std::shared_ptr<IRewardVideoAdListener> rewardListener;

    virtual void initialize() = 0;
    virtual void UpdateOrientation(int targetOri) = 0;
    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual void SetBannerVisibility(bool show, bool autopause) = 0;
    virtual void SetPreferedBannerSize(BannerSize size) = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual engine::Routine IsBannerLoadedCo(BoolCallback callback) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placeid) = 0;
    virtual engine::Routine IsInterstitialLoadedCo(int placeid, BoolCallback callback) = 0;
    // True when a show was started.
    virtual bool ShowInterstitial(int plaiceid) = 0;
    virtual engine::Routine ShowInterstitialCo(int plaiceid, BoolCallback callback) = 0;
    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() = 0;
    virtual engine::Routine IsRewardLoadedCo(BoolCallback callback) = 0;
    // True when a show was started.
    virtual bool ShowRewardAd() = 0;
    virtual engine::Routine ShowRewardAdCo(BoolCallback callback) = 0;
    virtual void CleanUp() = 0;
};

}  // namespace ConfigUtility
