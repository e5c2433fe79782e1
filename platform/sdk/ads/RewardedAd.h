#pragma once
// A rewarded video of the SDK stand-in: load it, show it once; the player
// earns the reward by watching it to its end. A show can also fail, which is
// reported instead of the opening.
#include <functional>
#include <string>

#include "platform/sdk/ads/AdObject.h"

namespace engine::ads {

struct RewardedAdEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const Reward&)> earnedReward;
    std::function<void()> closed;
};

class RewardedAd : public AdObject {
  public:
    RewardedAd(std::string adUnitId, RewardedAdEvents events);
    // Throws AdSdkError when the network is told to throw.
    void LoadAd(const AdRequest& request);
    void Show();
};

}  // namespace engine::ads
