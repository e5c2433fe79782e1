/*
 * Forwards ad callbacks from the Java layer to the game's own events. Each class joins two bases:
 * the Java interface, whose overrides are the entry points, and a listener base that supplies the
 * event members raised here. The classes keep no state and do no queueing or thread switch, so a
 * subscriber that touches game objects has to move the work to the game's thread itself. The
 * JavaAd argument is dropped throughout, so subscribers learn which kind of ad it was only from
 * the sender.
 */
#pragma once
// The Java-bridge client's listeners: each implements a listener interface
// of the Java ad layer, which calls it on its own callback thread, and raises
// the matching events of the ad client's listener there, with itself as
// sender. onShow carries the serving network and its ad id.
#include <string>

#include "platform/engine/Log.h"
#include "platform/sdk/android/JavaAdLayer.h"
#include "services/ads/client/AdListeners.h"

namespace ConfigUtility {

// Forwards only load, failure and click; a banner has no show or dismiss event here. Unlike the
// two other listeners it raises a failure without logging it.
class BannerAdListener : public BannerListenerBase, public engine::android::AdViewListener {
  public:
    void onSuccess(const engine::android::JavaAd&) override {
        engine::Log::Info("banner ad loaded");
        success_.Raise(*this, AdEventArgs::Empty());
    }
    void onFailure(const engine::android::JavaAd&) override {
        failure_.Raise(*this, AdEventArgs::Empty());
    }
    void onClick(const engine::android::JavaAd&) override {
        click_.Raise(*this, AdEventArgs::Empty());
    }
};

class InterstitialAdListener : public InterstitialListenerBase,
                               public engine::android::InterstitialAdListenerJava {
  public:
    void onSuccess(const engine::android::JavaAd&) override {
        engine::Log::Info("inter ad loaded");
        success_.Raise(*this, AdEventArgs::Empty());
    }
    // Nothing here loads another ad after a failure; that decision is left to the subscribers of
    // failure_.
    void onFailure(const engine::android::JavaAd&) override {
        engine::Log::Info("inter ad failed to load");
        failure_.Raise(*this, AdEventArgs::Empty());
    }
    // Both texts are plain strings, so swapping them would still compile: the network comes first,
    // the ad id second, in the callback and in the event arguments alike.
    void onShow(const engine::android::JavaAd&, const std::string& source,
                const std::string& id) override {
        show_.Raise(*this, AdLoadedEventArgs(source, id));
    }
    void onClick(const engine::android::JavaAd&) override {
        click_.Raise(*this, AdEventArgs::Empty());
    }
    void onDismiss(const engine::android::JavaAd&) override {
        dismiss_.Raise(*this, AdEventArgs::Empty());
    }
};

class RewardVideoAdListener : public RewardVideoListenerBase,
                              public engine::android::RewardedAdListenerJava {
  public:
    void onSuccess(const engine::android::JavaAd&) override {
        engine::Log::Info("reward ad loaded");
        success_.Raise(*this, AdEventArgs::Empty());
    }
    void onFailure(const engine::android::JavaAd&) override {
        engine::Log::Info("reward ad failed to load");
        failure_.Raise(*this, AdEventArgs::Empty());
    }
    void onShow(const engine::android::JavaAd&, const std::string& source,
                const std::string& id) override {
        show_.Raise(*this, AdLoadedEventArgs(source, id));
    }
    // Raised apart from dismiss_, so a subscriber can tell an earned reward from an ad that was
    // merely closed. Nothing here orders or pairs the two events.
    void onFinishWithReward(const engine::android::JavaAd&) override {
        reward_.Raise(*this, AdEventArgs::Empty());
    }
    void onClick(const engine::android::JavaAd&) override {
        click_.Raise(*this, AdEventArgs::Empty());
    }
    void onDismiss(const engine::android::JavaAd&) override {
        dismiss_.Raise(*this, AdEventArgs::Empty());
    }
};

}  // namespace ConfigUtility
