/*
 * Copies the ad values of the configuration one by one into a plain struct that owns its strings,
 * so later configuration changes don't reach it.
 */
#include "services/ads/AdUnitIds.h"

#include "state/config/GameConfigValues.h"

AdUnitIds AdUnitIds::From(const GameConfigValues& c) {
    // Starts with empty ids and all switches true; a field without a line below keeps that default
    // silently.
    AdUnitIds ids;
    ids.banner_id = c.online_banner_id;
    ids.full_id = c.online_full_id;
    ids.reward_id = c.online_reward_id;
    ids.fb_banner_id = c.online_fb_banner_id;
    ids.fb_full_id = c.online_fb_full_id;
    ids.fb_reward_id = c.online_fb_reward_id;
    ids.admob_banner_first = c.online_admob_banner_first;
    ids.admob_full_first = c.online_admob_full_first;
    ids.admob_reward_first = c.online_admob_reward_first;
    ids.high_admob_banner_id = c.high_admob_banner_id;
    ids.high_admob_full_id = c.high_admob_full_id;
    ids.high_admob_reward_id = c.high_admob_reward_id;
    ids.high_fb_banner_id = c.high_fb_banner_id;
    ids.high_fb_full_id = c.high_fb_full_id;
    ids.high_fb_reward_id = c.high_fb_reward_id;
    return ids;
}
