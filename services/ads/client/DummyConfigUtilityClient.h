#pragma once
// The no-op ad client: nothing loads, every query and show answers false,
// and each routine form answers false one frame after it starts. Its
// listeners have the events of the three interfaces and never raise them.
#include <string>

#include "services/ads/client/IConfigUtilityClient.h"

namespace ConfigUtility {

class DummyBannerAdListener : public BannerListenerBase {};
class DummyInterstitialAdListener : public InterstitialListenerBase {};
class DummyRewardVideoAdListener : public RewardVideoListenerBase {};

class DummyConfigUtilityClient : public IConfigUtilityClient {
  public:
    static inline const std::string BannerADID[] = {"dummyid"};
    static inline const std::string InterADID[] = {"dummyid"};

    void initialize() override;
    void UpdateOrientation(int) override {}
    void ShowBanner(int, BannerPosition) override {}
    void SetBannerVisibility(bool) override {}
    void SetBannerVisibility(bool, bool) override {}
    void SetPreferedBannerSize(BannerSize) override {}
    void ForceUpdateBannerPosition(BannerPosition) override {}
    bool IsBannerLoaded() override { return false; }
    engine::Routine IsBannerLoadedCo(BoolCallback callback) override;
    void LoadInterstitial() override {}
    bool IsInterstitialLoaded(int) override { return false; }
    engine::Routine IsInterstitialLoadedCo(int placeid, BoolCallback callback) override;
    bool ShowInterstitial(int) override { return false; }
    engine::Routine ShowInterstitialCo(int plaiceid, BoolCallback callback) override;
    void LoadRewardVideo() override {}
    bool IsRewardLoaded() override { return false; }
    engine::Routine IsRewardLoadedCo(BoolCallback callback) override;
    bool ShowRewardAd() override { return false; }
    engine::Routine ShowRewardAdCo(BoolCallback callback) override;
    void CleanUp() override {}
};

}  // namespace ConfigUtility
