#pragma once
// The ad policy: whether the banner is due (requested at most once per run,
// 3 s after the first frame or as soon as the unlocked level passes its
// threshold), whether an interstitial may follow a completed level, the
// interstitial of a resume from the background, and the entry to rewarded
// videos. Provides IAdPolicy to its world; drives the ad manager.
//
// Interstitial rule (ShouldShowInterstitalAD), in this order, each "no"
// logged: no while the unlocked level is below FullAds.afterLevel
// ("ShouldShowInterstitalAD:afterLevel"); below FullAds.afterleveleveryone,
// no while fewer than FullAds.everyLevel levels have passed since the last
// show ("ShouldShowInterstitalAD:every2"); yes when no show was ever stored;
// yes once FullAds.timeRestrict seconds have passed since it, else no
// ("ShouldShowInterstitalAD:time-<seconds>-<timeRestrict>"). The time and the
// level of a show are stored when a show that the policy asked for started.
// Without the configuration or the progress store no ad is due.
#include "services/ads/IAdPolicy.h"
#include "toolkit/singleton/SingleInstance.h"

class AdController : public SingleInstance<AdController>, public IAdPolicy {
  public:
    static constexpr const char* kLastShowTimeKey = "last_Show_Interstital_Time_Key";
    static constexpr const char* kLastShowLevelKey = "last_Show_Interstital_level_Key";
    static constexpr float kBannerDelay = 3;

    bool didShowBannerAd = false;

    void Awake() override;
    void Start() override;

    bool ShouldShowBannerAD() override;
    void TryShowBannerAd();
    void ResetBannerPosition() override;
    bool ShouldShowInterstitalAD();
    void TryShowInterstitalAD() override;
    void TryShowPauseAD() override;
    bool rewardVideoReady() override;
    void TryShowRewardVideo() override;

  private:
    void StoreShow();
};
