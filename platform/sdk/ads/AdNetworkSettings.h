#pragma once
// How the simulated ad network behaves. Every value has a default that makes
// it act like a healthy network: it initialises after half a second, fills
// every request after a short delay and shows each full-screen ad for a few
// seconds. A text of "key=value" pairs, split by ";" , "," or white space,
// changes them (the game reads it from the environment variable
// TESSALY_AD_NETWORK, else from the settings key "ad_network"):
//
//   init_delay=0.5               seconds until the SDK reports it is ready
//   show_delay=0.2               seconds from a show call to the ad on screen
//   late_reward=0.3              seconds after the close for close-then-late-reward
//   seed=0                       random draws (0: a new seed every run)
//   <kind>.latency=1             seconds a load takes        (kind: interstitial,
//   <kind>.fill=1                share of loads that fill     rewarded, banner)
//   <kind>.failure=0             share of loads that fail with a network error
//   interstitial.duration=4      seconds a full-screen ad stays (then it closes itself)
//   rewarded.duration=6
//   rewarded.outcome=reward-then-close   or close-without-reward,
//                                close-then-late-reward, show-failure
//   banner.refresh=30            seconds before a banner that failed to load tries again
//
// A failure draw comes first, then the fill draw: with failure 0.1 and fill
// 0.5, one load in ten fails and the others fill half the time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/ads/AdTypes.h"

namespace engine::ads {

struct AdKindSettings {
    double latency = 1;
    double fill = 1;
    double failure = 0;
    double duration = 4;
};

struct AdNetworkSettings {
    static constexpr const char* kEnvironmentVariable = "TESSALY_AD_NETWORK";
    static constexpr const char* kSettingsKey = "ad_network";

    double initDelay = 0.5;
    double showDelay = 0.2;
    double lateReward = 0.3;
    double bannerRefresh = 30;
    uint32_t seed = 0;
    AdKindSettings interstitial{1.0, 1, 0, 4};
    AdKindSettings rewarded{1.5, 1, 0, 6};
    AdKindSettings banner{0.8, 1, 0, 0};
    ShowOutcome rewardedOutcome = ShowOutcome::RewardThenClose;

    AdKindSettings& Of(AdKind kind);
    const AdKindSettings& Of(AdKind kind) const;

    // The defaults changed by `text`. A pair that is not understood (unknown
    // key, a value that is not a number in range) is skipped and named in
    // `problems`; the other pairs still apply.
    static AdNetworkSettings Parse(std::string_view text, std::vector<std::string>* problems);
    // The values as a text that Parse reads back.
    std::string Describe() const;
};

}  // namespace engine::ads
