#pragma once
// The record types of the configuration file: plain values, all zero or empty
// until a configuration fills them.
#include <string>
#include <vector>

// One entry of the daily-reward table.
struct DailyRewardItem {
    std::string type;
    int count = 0;
    float prob = 0;
};

// When interstitials may show.
struct FullAdsConfig {
    int afterLevel = 0;
    int timeRestrict = 0;
    int everyLevel = 0;
    int afterleveleveryone = 0;
};

// From which level the banner shows.
struct BannerAdsConfig {
    int afterLevel = 0;
};

// One reminder text and the day it is sent on.
struct NotificationItem {
    int AfterDay = 0;
    std::string Content;
};

// A special offer that may show at launch.
struct SpecialOfferInLaunchConfig {
    std::vector<int> days;
    std::vector<int> timespan;
    float prob = 0;
};

// A special offer that may show during play.
struct SpecialOfferInGameConfig {
    int CoinsLessThan = 0;
    std::vector<int> LastXLevels;
};
