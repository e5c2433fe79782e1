/*
 * Turns the configured ad unit ids into the JSON text for the Java ad layer, and into readable
 * lines for the log. LocalAdConfig calls Kind once per ad kind, and Kind filters and orders that
 * kind's four ids. Ordered JSON objects are used throughout because the plain type sorts its keys,
 * which would put "_rewarded" ahead of "banner".
 */
#include "services/ads/client/LocalAdConfig.h"

#include <nlohmann/json.hpp>

namespace ConfigUtility {
namespace {

// The smallest accepted length: an id of 10 characters is dropped, one of 11 stays. This also
// removes empty ids, so there is no separate check for them.
constexpr size_t kShortestId = 11;

// Points at an id owned by the caller's AdUnitIds, so it must not outlive the call to Kind.
struct Candidate {
    const char* type;
    const std::string* id;
};

// The four ids share one type, so a swapped argument compiles unnoticed; keep the order AdMob
// high, Facebook high, AdMob normal, Facebook normal. Example: with admobFirst false and only
// admobHigh and fbNormal filled, the list is the google high id, then the facebook normal id.
nlohmann::ordered_json Kind(const std::string& admobHigh, const std::string& fbHigh,
                            const std::string& admobNormal, const std::string& fbNormal,
                            bool admobFirst) {
    const std::vector<Candidate> order =
        admobFirst ? std::vector<Candidate>{{"google", &admobHigh},
                                            {"facebook", &fbHigh},
                                            {"google", &admobNormal},
                                            {"facebook", &fbNormal}}
                   : std::vector<Candidate>{{"facebook", &fbHigh},
                                            {"google", &admobHigh},
                                            {"facebook", &fbNormal},
                                            {"google", &admobNormal}};
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const Candidate& c : order) {
        if (c.id->size() < kShortestId) continue;
        nlohmann::ordered_json entry;
        entry["type"] = c.type;
        entry["id"] = *c.id;
        entries.push_back(std::move(entry));
    }
    nlohmann::ordered_json kind;
    kind["type"] = "priority";
    // An empty list becomes null, not [].
    kind["ad"] = entries.empty() ? nlohmann::ordered_json(nullptr) : entries;
    return kind;
}

}  // namespace

std::string LocalAdConfig(const AdUnitIds& ids) {
    nlohmann::ordered_json kinds;
    kinds["banner"] = Kind(ids.high_admob_banner_id, ids.high_fb_banner_id, ids.banner_id,
                           ids.fb_banner_id, ids.admob_banner_first);
    kinds["inter"] = Kind(ids.high_admob_full_id, ids.high_fb_full_id, ids.full_id, ids.fb_full_id,
                          ids.admob_full_first);
    kinds["_rewarded"] = Kind(ids.high_admob_reward_id, ids.high_fb_reward_id, ids.reward_id,
                              ids.fb_reward_id, ids.admob_reward_first);
    nlohmann::ordered_json config;
    config["ad"] = std::move(kinds);
    // Invalid UTF-8 in an id is replaced rather than ending the game.
    return config.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The ids are listed unfiltered, so one that was too short for the configuration text still shows
// up here.
std::vector<std::string> LocalAdConfigLogLines(const std::string& text, const AdUnitIds& ids) {
    const auto group = [](const char* title, const std::string& a, const std::string& b,
                          const std::string& c) {
        return std::string(title) + "\n" + a + "\n" + b + "\n" + c;
    };
    return {
        "AdDebug",
        text,
        group("[Admob High]", ids.high_admob_banner_id, ids.high_admob_full_id,
              ids.high_admob_reward_id),
        group("[Admob Normal]", ids.banner_id, ids.full_id, ids.reward_id),
        group("[FB High]", ids.high_fb_banner_id, ids.high_fb_full_id, ids.high_fb_reward_id),
        group("[FB Normal]", ids.fb_banner_id, ids.fb_full_id, ids.fb_reward_id),
    };
}

}  // namespace ConfigUtility
