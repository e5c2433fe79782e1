#pragma once
// The ad unit ids and network-order switches that the ad manager copies from
// the remote configuration when it is made, for the local ad configuration
// of the Java-bridge client.
#include <string>

struct GameConfigValues;

struct AdUnitIds {
    std::string banner_id, full_id, reward_id;
    std::string fb_banner_id, fb_full_id, fb_reward_id;
    std::string high_admob_banner_id, high_admob_full_id, high_admob_reward_id;
    std::string high_fb_banner_id, high_fb_full_id, high_fb_reward_id;
    bool admob_banner_first = true;
    bool admob_full_first = true;
    bool admob_reward_first = true;

    // online_banner_id -> banner_id, online_fb_* -> fb_*, online_admob_*_first
    // -> admob_*_first, and the six high ids as they are.
    static AdUnitIds From(const GameConfigValues& config);
};
