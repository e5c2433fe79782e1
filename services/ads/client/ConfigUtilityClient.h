#pragma once
// An ad client over the makers' Java ad layer (platform/sdk/android stands
// in for it on a desktop), which mediates between ad networks from the local
// ad configuration it is given. The game does not use it (the ad manager
// builds the AdMob client); it is a complete alternative.
//
// Every call that touches the layer's ad state runs on the Android interface
// thread. The plain queries and shows wait for the interface thread's answer
// for at most `answerLimit`; without an answer by then they answer false and
// log an error (a wait without a limit would hang the game, and called on
// the interface thread itself would never end: there the call is made at
// once). Each wait has an answer of its own, so a late answer never answers
// a later call. The routine forms poll for the answer once per frame, within
// the same limit. Every operation but SetPreferedBannerSize is refused
// (logged, nothing called, false) before `initialize`, and the interstitial
// ones answer false with "initial error" while the layer has given no
// interstitial. The layer's callbacks come on its own thread and are raised
// there (the owner hands them to its main thread).
#include <chrono>
#include <memory>
#include <string>

#include "services/ads/AdUnitIds.h"
#include "services/ads/client/IConfigUtilityClient.h"

namespace engine::android {
class AdViewClient;
class AndroidActivity;
class JavaInterstitial;
}  // namespace engine::android

namespace ConfigUtility {

class BannerAdListener;
class InterstitialAdListener;
class RewardVideoAdListener;

class ConfigUtilityClient : public IConfigUtilityClient {
  public:
    static constexpr std::chrono::milliseconds kDefaultAnswerLimit{1000};

    // The configuration host given to the Java layer (a setting).
    std::string configurationHost;
    std::chrono::milliseconds answerLimit = kDefaultAnswerLimit;

    ConfigUtilityClient();
    ~ConfigUtilityClient() override;

    void initialize() override;
    void UpdateOrientation(int targetOri) override;
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    void SetBannerVisibility(bool show, bool autopause) override;
    void SetPreferedBannerSize(BannerSize size) override;
    void ForceUpdateBannerPosition(BannerPosition pos) override;
    bool IsBannerLoaded() override;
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

    bool initialed() const { return isInitialed; }
    // The local ad configuration from the ad manager's ids, logged in full
    // (with the ids) only when the developer switch is on.
    static std::string getLocalConfig(const AdUnitIds& ids);

  private:
    struct Answer;
    using JavaCall = std::function<bool()>;

    bool Refused(const char* operation) const;
    bool Blocking(const char* operation, JavaCall call);
    engine::Routine Polling(const char* operation, bool needsInterstitial, JavaCall call,
                            BoolCallback callback);
    void PostToUi(std::function<void()> step);

    bool isInitialed = false;
    BannerSize preferedBannerSize = BannerSize::Banner_Height_50;
    engine::android::AndroidActivity* activity_ = nullptr;
    std::shared_ptr<engine::android::AdViewClient> adview;
    std::shared_ptr<engine::android::JavaInterstitial> interad;
    std::shared_ptr<BannerAdListener> bannerProxy_;
    std::shared_ptr<InterstitialAdListener> interProxy_;
    std::shared_ptr<RewardVideoAdListener> rewardProxy_;
};

}  // namespace ConfigUtility
