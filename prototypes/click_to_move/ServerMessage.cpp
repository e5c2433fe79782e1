/*
 * Turns command text from the server into checked values, and an outgoing move into text. Process
 * splits a command with FromString, then passes the id through ParseInt and the coordinates
 * through ParseFloat; the first field that fails ends the read with a line from LogBad and an
 * empty result. BuildMessage goes the other way, writing each coordinate with FloatText. Nothing
 * is kept between calls.
 */
#include "prototypes/click_to_move/ServerMessage.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/engine/Log.h"

namespace click_to_move {
namespace {

// A minimum, not an exact count: "7|move|1|2|3|9" reads the same as "7|move|1|2|3".
constexpr size_t kCommandFields = 5;
// How much of a bad command the log shows.
constexpr size_t kLoggedLength = 80;

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // At least one non-blank exists here, so find_last_not_of cannot return npos. For " 12 " the
    // first is 1, the last 2 and the length 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A leading "+" is allowed as the server's runtime writes it; from_chars is
// locale-independent, so "1,5" never reads as one and a half.
std::string_view WithoutPlus(std::string_view text) {
    // from_chars takes a "-" but no "+". "+5" becomes "5"; "+-5" and a lone "+" keep the sign and
    // so fail in the parsers.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

std::optional<int32_t> ParseInt(std::string_view field) {
    field = WithoutPlus(TrimBlanks(field));
    int32_t value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // ptr != end turns down trailing text such as "12a"; a value outside int32_t is reported
    // through ec.
    if (field.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view field) {
    field = WithoutPlus(TrimBlanks(field));
    float value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] =
        std::from_chars(field.data(), end, value, std::chars_format::general);
    // from_chars reads "inf" and "nan" as numbers, so isfinite is what keeps them out of a
    // position.
    if (field.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void LogBad(std::string_view command, std::string_view why) {
    std::string shown(command.substr(0, kLoggedLength));
    for (char& c : shown) {
        // Line breaks and other control bytes become "?", so a command cannot split the log line.
        // The casts matter where char is signed: bytes from 0x80 up would compare as negative.
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    }
    if (command.size() > kLoggedLength) shown += "...";
    engine::Log::Error("Bad server command \"" + shown + "\": " + std::string(why));
}

}  // namespace

std::vector<std::string> ServerMessage::FromString(std::string_view message) {
    std::vector<std::string> fields;
    for (;;) {
        const size_t bar = message.find('|');
        // Without a further bar, substr(0, npos) takes the whole rest, so the last field is stored
        // before the return. "a||b" gives "a", "" and "b"; an empty message gives one empty field.
        fields.emplace_back(message.substr(0, bar));
        if (bar == std::string_view::npos) return fields;
        message.remove_prefix(bar + 1);
    }
}

std::string FloatText(float value) {
    char text[32];
    // Adding 0.0f turns -0 into +0 and leaves other values as they are.
    const auto [ptr, ec] = std::to_chars(text, text + sizeof(text), value + 0.0f);
    if (ec != std::errc()) return "0";
    return std::string(text, ptr);
}

std::string MovementMessage::BuildMessage() const {
    return "|move|" + FloatText(destination.vector3.x) + "|" + FloatText(destination.vector3.y) +
           "|" + FloatText(destination.vector3.z) + ";";
}

std::optional<MoveCommand> MovementMessage::Process(std::string_view command) {
    const std::vector<std::string> fields = FromString(command);
    if (fields.size() < kCommandFields) {
        LogBad(command, "expected " + std::to_string(kCommandFields) + " fields, got " +
                            std::to_string(fields.size()));
        return std::nullopt;
    }
    const std::optional<int32_t> id = ParseInt(fields[0]);
    if (!id) {
        LogBad(command, "the id is not a 32-bit whole number");
        return std::nullopt;
    }
    float xyz[3] = {};
    for (size_t i = 0; i < 3; ++i) {
        // fields[1], the word, is skipped without a check, so the coordinates start at index 2.
        const std::optional<float> value = ParseFloat(fields[2 + i]);
        if (!value) {
            LogBad(command, "coordinate " + std::to_string(i + 1) + " is not a finite number");
            return std::nullopt;
        }
        xyz[i] = *value;
    }
    return MoveCommand{*id, {xyz[0], xyz[1], xyz[2]}};
}

}  // namespace click_to_move
