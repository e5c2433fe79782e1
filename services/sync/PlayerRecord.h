#pragma once
// The player record that the sync reports, and what a pull's reply says.
//
// The record is one JSON object with these members in this order: "id",
// "level", "fullad", "videoad", "coins", "country", "model", "days", "type",
// "version", "point", "language". It is written by the JSON writer, so texts
// with quotes, backslashes or control characters (a device model, say) are
// escaped; bytes that are not UTF-8 become U+FFFD.
//
// The record holds the player id and the device model: it is personal data.
// Never log it, nor the address that carries it.
#include <optional>
#include <string>
#include <string_view>

struct PlayerRecord {
    static constexpr const char* kIdKey = "id";
    static constexpr const char* kCoinsKey = "coins";

    std::string id;
    int level = 1;
    int fullad = 0;
    int videoad = 0;
    int coins = 0;
    std::string country;
    std::string model;
    int days = 0;
    std::string type;  // "pull" or "update"
    std::string version;
    int point = 0;
    std::string language;  // the language prefix without "_"

    // The record of this player now: the stored progress and counters (the
    // day count counts today when it is a new day), the device and the app.
    static PlayerRecord Collect(const std::string& userId, const std::string& type);

    std::string ToJson() const;
};

// The members of a pull's reply that the game reads (and applies none of).
struct PullReply {
    std::optional<double> level;
    std::optional<double> coins;
    std::optional<double> point;

    // The reply text once unscrambled; nothing when it is not a JSON object.
    // Members that are missing or not numbers stay empty.
    static std::optional<PullReply> Parse(std::string_view json);
};
