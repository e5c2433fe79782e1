#pragma once
// The relays through which the AdMob client raises its listener events: one
// raiser per event, raising it with the relay as sender and the empty
// arguments (nothing when no handler is subscribed).
#include "services/ads/client/AdListeners.h"

namespace ConfigUtility {

class AdmobAdaptorBannerAdListener : public BannerListenerBase {
  public:
    void onALBannerSuccess() { success_.Raise(*this, AdEventArgs::Empty()); }
    void onALBannerFailure() { failure_.Raise(*this, AdEventArgs::Empty()); }
    void onALBannerClick() { click_.Raise(*this, AdEventArgs::Empty()); }
};

class AdmobAdaptorInterstitialAdListener : public InterstitialListenerBase {
  public:
    void onALInterstitialSuccess() { success_.Raise(*this, AdEventArgs::Empty()); }
    void onALInterstitialFailure() { failure_.Raise(*this, AdEventArgs::Empty()); }
    void onALInterstitialShow() { show_.Raise(*this, AdEventArgs::Empty()); }
    void onALInterstitialClick() { click_.Raise(*this, AdEventArgs::Empty()); }
    void onALInterstitialDismiss() { dismiss_.Raise(*this, AdEventArgs::Empty()); }
};

class AdmobAdaptorRewardVideoAdListener : public RewardVideoListenerBase {
  public:
    void onALRewardVideoSuccess() { success_.Raise(*this, AdEventArgs::Empty()); }
    void onALRewardVideoFailure() { failure_.Raise(*this, AdEventArgs::Empty()); }
    void onALRewardVideoShow() { show_.Raise(*this, AdEventArgs::Empty()); }
    void onALRewardVideoFinishWithReward() { reward_.Raise(*this, AdEventArgs::Empty()); }
    void onALRewardVideoClick() { click_.Raise(*this, AdEventArgs::Empty()); }
    void onALRewardVideoDismiss() { dismiss_.Raise(*this, AdEventArgs::Empty()); }
};

}  // namespace ConfigUtility
