/*
 * Fills a GameConfigValues from JSON. The text overload of Apply parses first and hands the object
 * to the overload that runs five group functions, each writing its own fields of the one shared
 * struct. These fetch keys through small readers built on Member, which answer with a default
 * instead of failing, so a text that parses to an object is accepted whatever its keys hold. The
 * groups share no fields and can run in any order. Within ApplyAdUnits, though, a group's
 * completeness is settled before its fields are written.
 */
#include "state/config/GameConfigParser.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/text/JsonObject.h"

using nlohmann::json;

namespace {

constexpr int kMaxDepth = 32;

// The result points into `object`, so it is valid only while that object lives unchanged. A key
// holding JSON null gives a non-null pointer; the type checks in the callers turn it into the
// default.
const json* Member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

int ToInt(const json& value) {
    if (value.is_number_integer()) {
        // Read at 64 bits first so that the clamp sees the real value: 3000000000 becomes
        // 2147483647 instead of wrapping to a negative number.
        const auto wide = value.get<int64_t>();
        constexpr int64_t lo = std::numeric_limits<int>::min();
        constexpr int64_t hi = std::numeric_limits<int>::max();
        return static_cast<int>(wide < lo ? lo : (wide > hi ? hi : wide));
    }
    if (value.is_number_unsigned()) {
        const auto wide = value.get<uint64_t>();
        return wide > static_cast<uint64_t>(std::numeric_limits<int>::max())
                   ? std::numeric_limits<int>::max()
                   : static_cast<int>(wide);
    }
    if (!value.is_number_float()) return 0;
    const double d = value.get<double>();
    // NaN compares false with both limits below and would reach the cast, so it is sorted out
    // here; infinities read as 0 too instead of being clamped.
    if (!std::isfinite(d)) return 0;
    // The limits are tested before the cast because converting a double outside the range of int
    // is undefined behaviour.
    if (d <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (d >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(d);
}

bool HasNumber(const json& object, const char* key) {
    const json* v = Member(object, key);
    return v != nullptr && v->is_number();
}

// An empty string counts as present; only a missing key or another JSON type fails.
bool HasText(const json& object, const char* key) {
    const json* v = Member(object, key);
    return v != nullptr && v->is_string();
}

// Quoted numbers and booleans are not JSON numbers, so both "5" and true read as 0.
int ReadInt(const json& object, const char* key) {
    const json* v = Member(object, key);
    return v != nullptr && v->is_number() ? ToInt(*v) : 0;
}

float ReadFloat(const json& object, const char* key) {
    const json* v = Member(object, key);
    return v != nullptr && v->is_number() ? v->get<float>() : 0.0f;
}

std::string ReadText(const json& object, const char* key) {
    const json* v = Member(object, key);
    return v != nullptr && v->is_string() ? v->get<std::string>() : std::string();
}

// A list of whole numbers; an element that is not a number reads as 0, so
// positions are kept.
std::vector<int> ReadIntList(const json& object, const char* key) {
    std::vector<int> out;
    const json* v = Member(object, key);
    if (v == nullptr || !v->is_array()) return out;
    for (const json& item : *v)
        out.push_back(item.is_number() ? ToInt(item) : 0);
    return out;
}

// The objects of a list; elements that are not objects are passed over.
template <class Record, class Read>
std::vector<Record> ReadRecords(const json& object, const char* key, Read read) {
    std::vector<Record> out;
    const json* v = Member(object, key);
    if (v == nullptr || !v->is_array()) return out;
    for (const json& item : *v) {
        // Skipped elements leave no gap, unlike in ReadIntList: a list of object, 5, object gives
        // two records, at positions 0 and 1.
        if (item.is_object()) out.push_back(read(item));
    }
    return out;
}

const json& ObjectOrEmpty(const json& object, const char* key) {
    // Static, so that the returned reference stays valid after the call. Reading from this empty
    // object gives defaults, which spares the callers a separate path for a missing section.
    static const json empty = json::object();
    const json* v = Member(object, key);
    return v != nullptr && v->is_object() ? *v : empty;
}

bool AllTexts(const json& object, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!HasText(object, key)) return false;
    }
    return true;
}

// Each field is assigned whether or not its key exists, so values from an earlier configuration do
// not survive: an object with only "init_coins" sets the other seven amounts to 0.
void ApplyCoins(const json& o, GameConfigValues& v) {
    v.InitCoins = ReadFloat(o, "init_coins");
    v.HintRequiredCoins = ReadFloat(o, "hint_coins");
    v.WholeWordCoins = ReadFloat(o, "wholeword_coins");
    v.ShuffleCoins = ReadFloat(o, "shuffle_coins");
    v.BonusWordRewardCoins = ReadFloat(o, "bonus_coins");
    v.StarWordLetterRewardCoins = ReadFloat(o, "star_coins");
    v.VideoRewardCoins = ReadFloat(o, "video_reward_coins");
    v.ChapterRewardCoins = ReadFloat(o, "chapter_reward_coins");
}

void ApplyTables(const json& o, GameConfigValues& v) {
    v.SyncEveryX = ReadInt(o, "sync_every_x");
    v.BrillianceNumbers = ReadIntList(o, "brilliance_number");
    // Added one by one, while the other lists here are replaced: applying a list of 5 and 10 twice
    // leaves 5, 10, 5, 10 in ReviewLevels but only one copy in the others.
    for (int level : ReadIntList(o, "review_level"))
        v.ReviewLevels.push_back(level);
    // The braces fill the record by position, so the order of the reads must follow the order of
    // its fields. An object lacking some keys still becomes a record, with defaults in their
    // place.
    v.DailyReward = ReadRecords<DailyRewardItem>(o, "daily_reward", [](const json& item) {
        return DailyRewardItem{ReadText(item, "type"), ReadInt(item, "count"),
                               ReadFloat(item, "prob")};
    });
    v.Notifications = ReadRecords<NotificationItem>(o, "notification", [](const json& item) {
        return NotificationItem{ReadInt(item, "after_day"), ReadText(item, "content")};
    });
}

void ApplyAds(const json& o, GameConfigValues& v) {
    const json& full = ObjectOrEmpty(o, "full_ads");
    v.FullAds.afterLevel = ReadInt(full, "after_level");
    v.FullAds.timeRestrict = ReadInt(full, "time_restrict");
    v.FullAds.everyLevel = ReadInt(full, "every_level");
    v.FullAds.afterleveleveryone = ReadInt(full, "after_level_every_one");
    v.BannerAds.afterLevel = ReadInt(ObjectOrEmpty(o, "banner_ads"), "after_level");
}

void ApplySpecialOffers(const json& o, GameConfigValues& v) {
    // Without "special_offer" both nested lookups run on the empty object, so the launch list is
    // cleared and the in-game limits become 0 and an empty list.
    const json& offer = ObjectOrEmpty(o, "special_offer");
    v.PopupInLaunch =
        ReadRecords<SpecialOfferInLaunchConfig>(offer, "popup_in_launch", [](const json& item) {
            return SpecialOfferInLaunchConfig{
                ReadIntList(item, "days"), ReadIntList(item, "timespan"), ReadFloat(item, "prob")};
        });
    const json& inGame = ObjectOrEmpty(offer, "popup_in_game");
    v.PopupInGame.CoinsLessThan = ReadInt(inGame, "coins_less_than");
    v.PopupInGame.LastXLevels = ReadIntList(inGame, "last_x_levels");
}

void ApplyAdUnits(const json& o, GameConfigValues& v) {
    v.online_banner_id = ReadText(o, "banner_id");
    v.online_full_id = ReadText(o, "full_id");
    v.online_reward_id = ReadText(o, "reward_id");

    // Completeness is decided once for the trio, so identifiers from a partial set are not used.
    // The three plain identifiers above are independent: one missing leaves the other two as read.
    const bool fbComplete = AllTexts(o, {"fb_banner_id", "fb_full_id", "fb_reward_id"});
    v.online_fb_banner_id = fbComplete ? ReadText(o, "fb_banner_id") : "";
    v.online_fb_full_id = fbComplete ? ReadText(o, "fb_full_id") : "";
    v.online_fb_reward_id = fbComplete ? ReadText(o, "fb_reward_id") : "";

    const bool firstComplete = HasNumber(o, "admob_banner_first") &&
                               HasNumber(o, "admob_full_first") &&
                               HasNumber(o, "admob_reward_first");
    // An incomplete group short-circuits to true before its numbers are looked at. With 0, 1, 1
    // the switches are false, true, true; with 0, 1 and no third key they are true, true, true.
    v.online_admob_banner_first = !firstComplete || ReadInt(o, "admob_banner_first") > 0;
    v.online_admob_full_first = !firstComplete || ReadInt(o, "admob_full_first") > 0;
    v.online_admob_reward_first = !firstComplete || ReadInt(o, "admob_reward_first") > 0;

    const bool highComplete =
        AllTexts(o, {"high_admob_banner_id", "high_admob_full_id", "high_admob_reward_id",
                     "high_fb_banner_id", "high_fb_full_id", "high_fb_reward_id"});
    // Applies the same all-or-nothing rule to six fields: one identifier that is missing or not a
    // text makes each call return an empty string.
    auto high = [&](const char* key) { return highComplete ? ReadText(o, key) : std::string(); };
    v.high_admob_banner_id = high("high_admob_banner_id");
    v.high_admob_full_id = high("high_admob_full_id");
    v.high_admob_reward_id = high("high_admob_reward_id");
    v.high_fb_banner_id = high("high_fb_banner_id");
    v.high_fb_full_id = high("high_fb_full_id");
    v.high_fb_reward_id = high("high_fb_reward_id");
}

}  // namespace

std::optional<json> GameConfigParser::ParseObject(std::string_view text) {
    return engine::ParseJsonObject(text, kMaxDepth);
}

// Parses the whole text and drops the result, so calling this before the text overload of Apply
// parses twice; ParseObject followed by the object overload parses once.
bool GameConfigParser::IsConfigObject(std::string_view text) {
    return ParseObject(text).has_value();
}

void GameConfigParser::Apply(const json& object, GameConfigValues& values) {
    ApplyCoins(object, values);
    ApplyTables(object, values);
    ApplyAds(object, values);
    ApplySpecialOffers(object, values);
    ApplyAdUnits(object, values);
}

bool GameConfigParser::Apply(std::string_view text, GameConfigValues& values) {
    // Parsing finishes before the first field is written, which is what keeps `values` unchanged
    // on failure.
    const std::optional<json> object = ParseObject(text);
    if (!object) return false;
    Apply(*object, values);
    return true;
}
