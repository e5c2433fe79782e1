/*
 * Gathers the stored progress, device and app data into one record, writes it as compact JSON, and
 * reads three numbers back from a reply. Collect takes a snapshot, so ToJson can run later without
 * touching the stores again. Parse goes the other way into a type of its own and changes no
 * progress.
 */
#include "services/sync/PlayerRecord.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/AppVersion.h"
#include "platform/device/DeviceInfo.h"
#include "platform/text/JsonObject.h"
#include "state/identity/DeviceProbe.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

namespace {

// Drops every underscore, not just a trailing one: "en_" becomes "en".
std::string WithoutUnderscores(std::string text) {
    std::erase(text, '_');
    return text;
}

// Integers and fractions both pass, so 7 reads as 7.0. A quoted "7", a null or a missing member
// gives nothing rather than an exception.
std::optional<double> Number(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

}  // namespace

PlayerRecord PlayerRecord::Collect(const std::string& userId, const std::string& type) {
    PlayerRecord record;
    record.id = userId;
    record.level = GameData::TryGetLastPlayingLevelOrder();
    record.fullad = GameData::GetFulladCnt();
    record.videoad = GameData::GetVideoadCnt();
    record.coins = GameData::TryGetCoinBalance();
    record.country = GameData::TryGetCountryCode();
    record.model = engine::DeviceInfo::DeviceModel(DeviceProbe::ReadBuild());
    record.days = GameData::GetUserDays();
    record.type = type;
    record.version = engine::kAppVersion;
    record.point = GameData::TryGetBrilliancePoint();
    record.language = WithoutUnderscores(BackgroundControl::GetLanguagePrefix());
    return record;
}

std::string PlayerRecord::ToJson() const {
    // ordered_json keeps the order of insertion; plain json would sort the members by name.
    nlohmann::ordered_json record;
    record[kIdKey] = id;
    record["level"] = level;
    record["fullad"] = fullad;
    record["videoad"] = videoad;
    record[kCoinsKey] = coins;
    record["country"] = country;
    record["model"] = model;
    record["days"] = days;
    record["type"] = type;
    record["version"] = version;
    record["point"] = point;
    record["language"] = language;
    // The -1 puts everything on one line. The replace handler matters because dump would otherwise
    // throw on text that is not valid UTF-8.
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<PullReply> PullReply::Parse(std::string_view json) {
    const std::optional<nlohmann::json> object = engine::ParseJsonObject(json);
    if (!object) return std::nullopt;
    PullReply reply;
    reply.level = Number(*object, "level");
    reply.coins = Number(*object, "coins");
    reply.point = Number(*object, "point");
    return reply;
}
