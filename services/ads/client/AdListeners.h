#pragma once
// The three listener interfaces that an ad client owns: banner,
// interstitial and rewarded-video events. Each event's Add and Remove are
// the subscribe and unsubscribe operations.
//   OnSuccess          an ad of that kind finished loading
//   OnFailure          a load failed
//   OnShow             the ad opened on the screen
//   OnClick            the player clicked it
//   OnDismiss          the ad closed (some clients also when a rewarded ad
//                      fails to show)
//   OnFinishWithReward the player earned the reward of a rewarded video
#include "services/ads/client/AdEvent.h"

namespace ConfigUtility {

class IBannerAdListener : public AdListener {
  public:
    virtual AdEvent& OnSuccess() = 0;
    virtual AdEvent& OnFailure() = 0;
    virtual AdEvent& OnClick() = 0;
};

class IInterstitialAdListener : public AdListener {
  public:
    virtual AdEvent& OnSuccess() = 0;
    virtual AdEvent& OnFailure() = 0;
    virtual AdEvent& OnShow() = 0;
    virtual AdEvent& OnClick() = 0;
    virtual AdEvent& OnDismiss() = 0;
};

class IRewardVideoAdListener : public AdListener {
  public:
    virtual AdEvent& OnSuccess() = 0;
    virtual AdEvent& OnFailure() = 0;
    virtual AdEvent& OnShow() = 0;
    virtual AdEvent& OnFinishWithReward() = 0;
    virtual AdEvent& OnClick() = 0;
    virtual AdEvent& OnDismiss() = 0;
};

// The events of each interface as plain members, for the implementations.
class BannerListenerBase : public IBannerAdListener {
  public:
    AdEvent& OnSuccess() override { return success_; }
    AdEvent& OnFailure() override { return failure_; }
    AdEvent& OnClick() override { return click_; }

  protected:
    AdEvent success_, failure_, click_;
};

class InterstitialListenerBase : public IInterstitialAdListener {
  public:
    AdEvent& OnSuccess() override { return success_; }
    AdEvent& OnFailure() override { return failure_; }
    AdEvent& OnShow() override { return show_; }
    AdEvent& OnClick() override { return click_; }
    AdEvent& OnDismiss() override { return dismiss_; }

  protected:
    AdEvent success_, failure_, show_, click_, dismiss_;
};

class RewardVideoListenerBase : public IRewardVideoAdListener {
  public:
    AdEvent& OnSuccess() override { return success_; }
    AdEvent& OnFailure() override { return failure_; }
    AdEvent& OnShow() override { return show_; }
    AdEvent& OnFinishWithReward() override { return reward_; }
    AdEvent& OnClick() override { return click_; }
    AdEvent& OnDismiss() override { return dismiss_; }

  protected:
    AdEvent success_, failure_, show_, reward_, click_, dismiss_;
};

}  // namespace ConfigUtility
