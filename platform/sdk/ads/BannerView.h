#pragma once
// A banner of the SDK stand-in: a strip of the given size at the top or the
// bottom of the screen. It shows itself when it has loaded unless it was
// hidden, and a failed load tries again on its own after a while.
#include <functional>
#include <string>

#include "platform/sdk/ads/AdObject.h"

namespace engine::ads {

struct BannerViewEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;  // the player clicked the banner
};

class BannerView : public AdObject {
  public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position, BannerViewEvents events);
    // Throws AdSdkError when the network is told to throw.
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
};

}  // namespace engine::ads
