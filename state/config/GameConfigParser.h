#pragma once
// Reads a configuration text into GameConfigValues.
//
// Every key that is missing, or whose value has the wrong JSON type, reads as
// its default: numbers 0, texts empty, lists and records empty. The group
// rules then apply, in this order:
//   - "fb_banner_id", "fb_full_id", "fb_reward_id": any one missing empties all three;
//   - "admob_banner_first", "admob_full_first", "admob_reward_first" (a number
//     above 0 is true): any one missing turns all three on;
//   - the six "high_" identifiers: any one missing empties all six.
// "review_level" is appended to the levels already there.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "state/config/GameConfigValues.h"

class GameConfigParser {
  public:
    // The text as a JSON object; nothing when it does not parse or is not an object.
    static std::optional<nlohmann::json> ParseObject(std::string_view text);
    static bool IsConfigObject(std::string_view text);

    // Fills `values` from a JSON object by the rules above.
    static void Apply(const nlohmann::json& object, GameConfigValues& values);
    // ParseObject then Apply; false (and `values` untouched) when the text is
    // not a JSON object.
    static bool Apply(std::string_view text, GameConfigValues& values);
};
