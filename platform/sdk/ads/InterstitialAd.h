#pragma once
// A full-screen interstitial ad of the SDK stand-in: load it, and once it is
// loaded show it once; after it closes, make a new one for the next show.
#include <functional>
#include <string>

#include "platform/sdk/ads/AdObject.h"

namespace engine::ads {

struct InterstitialAdEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leavingApplication;  // the player followed the ad
};

class InterstitialAd : public AdObject {
  public:
    InterstitialAd(std::string adUnitId, InterstitialAdEvents events);
    // Throws AdSdkError when the network is told to throw.
    void LoadAd(const AdRequest& request);
    // Starts the show of a loaded ad (ignored, with a warning, otherwise).
    void Show();
};

}  // namespace engine::ads
