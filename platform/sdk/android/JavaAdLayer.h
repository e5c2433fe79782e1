#pragma once
// Stand-in for the makers' Java ad layer (the classes under com.utility) that
// the Java-bridge ad client calls: the configuration singleton, the static
// ad manager, the banner view class, the interstitial object and the three
// listener interfaces that the layer calls back through.
//
// The layer serves its ads from the simulated ad network (AdNetwork): an ad
// kind's unit id is the first "google" entry of that kind in the local
// configuration text given to ConfigUtility::initialize (the network's
// public test ids when there is none). Its callbacks come on the network's
// thread, the layer's callback thread. After a close or a failed load the
// layer loads again by itself (its mediation), a failed load after
// kRetrySeconds.
//
// Every call into the layer is written to a call log with the thread it came
// on (the interface thread of AndroidActivity, or another), so that tests can
// check the bridge's calls, their order and their threads. The layer is
// process-wide: JavaAdLayer::Current() while one is in use.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::android {

class AndroidActivity;
class JavaAdManager;

// A Java object handed over by the bridge (the parsers): its class name.
struct JavaObject {
    std::string className;
};

// What the layer passes to a listener: the ad that reports.
struct JavaAd {
    std::string placement;  // "banner", "inter", "reward"
};

// com.utility.ad.view.AdViewListener
class AdViewListener {
  public:
    virtual ~AdViewListener() = default;
    virtual void onSuccess(const JavaAd& ad) = 0;
    virtual void onFailure(const JavaAd& ad) = 0;
    virtual void onClick(const JavaAd& ad) = 0;
};

// com.utility.ad.interstitial.InterstitialAdListener
class InterstitialAdListenerJava {
  public:
    virtual ~InterstitialAdListenerJava() = default;
    virtual void onSuccess(const JavaAd& ad) = 0;
    virtual void onFailure(const JavaAd& ad) = 0;
    virtual void onShow(const JavaAd& ad, const std::string& source, const std::string& id) = 0;
    virtual void onClick(const JavaAd& ad) = 0;
    virtual void onDismiss(const JavaAd& ad) = 0;
};

// com.utility.ad.rewarded.RewardedAdListener
class RewardedAdListenerJava {
  public:
    virtual ~RewardedAdListenerJava() = default;
    virtual void onSuccess(const JavaAd& ad) = 0;
    virtual void onFailure(const JavaAd& ad) = 0;
    virtual void onShow(const JavaAd& ad, const std::string& source, const std::string& id) = 0;
    virtual void onFinishWithReward(const JavaAd& ad) = 0;
    virtual void onClick(const JavaAd& ad) = 0;
    virtual void onDismiss(const JavaAd& ad) = 0;
};

// The interstitial object of one placement (AdManager.getInterstitialAd).
class JavaInterstitial {
  public:
    void load(std::shared_ptr<InterstitialAdListenerJava> listener);
    bool isLoaded();

  private:
    friend class JavaAdManager;
    explicit JavaInterstitial(std::string placement) : placement_(std::move(placement)) {}
    std::string placement_;
};

// com.utility.ConfigUtility
class ConfigUtility {
  public:
    // The configuration singleton; null when no layer is in use.
    static ConfigUtility* getInstance();
    void initialize(AndroidActivity* activity, const std::string& host,
                    const std::string& localConfig, const std::vector<JavaObject>& parsers);
};

// com.utility.ad.AdManager (static entry points)
class JavaAdManager {
  public:
    static void setPreferedBannerSize(int size);
    // The interstitial object of the placement; null before the layer is
    // configured and when the configuration gives the placement no entry.
    static std::shared_ptr<JavaInterstitial> getInterstitialAd(const std::string& placement);
    static void onCreate(AndroidActivity* activity);
    static void onStart(AndroidActivity* activity);
    static void onResume(AndroidActivity* activity);
    static void onPause(AndroidActivity* activity);
    static void onStop(AndroidActivity* activity);
    static void onDestroy(AndroidActivity* activity);
    static void onOritationChange(int orientation);
    static bool showInterAd(const std::string& placement, int placeId);
    static void loadRewardAd(std::shared_ptr<RewardedAdListenerJava> listener);
    static bool isRewardAdLoaded();
    static bool showReward();
};

// The banner view class of the layer's plug-in package.
class AdViewClient {
  public:
    AdViewClient(const std::string& placement, AndroidActivity* activity, int mode);
    ~AdViewClient();
    void setPosition(int position);
    void load(std::shared_ptr<AdViewListener> listener);
    void setVisibility(bool show);
    void setVisibility(bool show, bool autopause);
    bool isLoaded();
    void destroy();

  private:
    std::string placement_;
};

class JavaAdLayer {
  public:
    static constexpr double kRetrySeconds = 5;

    struct Call {
        std::string text;  // "AdManager.showInterAd(inter,0)"
        bool onUiThread = false;
    };

    JavaAdLayer();
    ~JavaAdLayer();
    JavaAdLayer(const JavaAdLayer&) = delete;
    JavaAdLayer& operator=(const JavaAdLayer&) = delete;

    static JavaAdLayer* Current();
    static void Use(JavaAdLayer* layer);

    std::vector<Call> Calls() const;
    // The calls' texts only, in order.
    std::vector<std::string> CallTexts() const;
    void ClearCalls();
    bool configured() const;
    // What ConfigUtility.initialize was given.
    std::string localConfig() const;
    std::string host() const;
    // The unit id the layer serves a kind with ("banner", "inter", "_rewarded").
    std::string UnitIdOf(const std::string& kind) const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace engine::android
