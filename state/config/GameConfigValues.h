#pragma once
// Every tunable value of the game as the configuration file sets it. Until a
// configuration is parsed the values are the built-in ones below: numbers 0,
// lists empty, the three AdMob-first switches on and the ad network's test
// unit identifiers.
#include <string>
#include <vector>

#include "state/config/ConfigRecords.h"

struct GameConfigValues {
    float InitCoins = 0;  // parsed; the first balance is the progress store's default
    float HintRequiredCoins = 0;
    float WholeWordCoins = 0;
    float ShuffleCoins = 0;
    float BonusWordRewardCoins = 0;
    float StarWordLetterRewardCoins = 0;
    float VideoRewardCoins = 0;
    float ChapterRewardCoins = 0;
    int SyncEveryX = 0;
    std::vector<int> BrillianceNumbers;
    std::vector<int> ReviewLevels;  // levels that show the rating prompt
    std::vector<DailyRewardItem> DailyReward;
    FullAdsConfig FullAds;
    BannerAdsConfig BannerAds;
    std::vector<NotificationItem> Notifications;
    std::vector<SpecialOfferInLaunchConfig> PopupInLaunch;
    SpecialOfferInGameConfig PopupInGame;

    // Ad unit identifiers (built in: the ad network's public test units).
    std::string online_banner_id = "ca-app-pub-3940256099942544/6300978111";
    std::string online_full_id = "ca-app-pub-3940256099942544/1033173712";
    std::string online_reward_id = "ca-app-pub-3940256099942544/5224354917";
    std::string online_fb_banner_id = "IMG_16_9_APP_INSTALL#YOUR_PLACEMENT_ID";
    std::string online_fb_full_id = "IMG_16_9_APP_INSTALL#YOUR_PLACEMENT_ID";
    std::string online_fb_reward_id = "VID_HD_16_9_15S_APP_INSTALL#YOUR_PLACEMENT_ID";
    bool online_admob_banner_first = true;
    bool online_admob_full_first = true;
    bool online_admob_reward_first = true;
    std::string high_admob_banner_id = "ca-app-pub-3940256099942544/6300978111";
    std::string high_admob_full_id = "ca-app-pub-3940256099942544/1033173712";
    std::string high_admob_reward_id = "ca-app-pub-3940256099942544/5224354917";
    std::string high_fb_banner_id = "IMG_16_9_APP_INSTALL#YOUR_PLACEMENT_ID";
    std::string high_fb_full_id = "IMG_16_9_APP_INSTALL#YOUR_PLACEMENT_ID";
    std::string high_fb_reward_id = "VID_HD_16_9_15S_APP_INSTALL#YOUR_PLACEMENT_ID";
};
