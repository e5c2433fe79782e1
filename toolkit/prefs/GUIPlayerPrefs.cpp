/*
 * Passes integers, floats and texts straight to the settings store and encodes the other types
 * into those. Long numbers and dates travel as text through a strict parser that must use up the
 * whole text, so a half-readable value is never returned. The text form of a date is a contract
 * between FormatDate and TryParseDate: change both together, or saved dates fall back to defaults.
 */
#include "toolkit/prefs/GUIPlayerPrefs.h"

#include <charconv>
#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace GUI::DevPackage {
namespace {

using engine::PlayerPrefs;

// Succeeds only when the number fills the whole text: "12x" and values beyond 64 bits fail. "12x"
// still leaves 12 in the output, so callers must check the result first.
bool ParseInt64(std::string_view text, int64_t* out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    return ec == std::errc() && ptr == end;
}

// Reads an unsigned decimal field, advancing `pos`; at least one digit.
bool Field(std::string_view text, size_t* pos, int* out, size_t maxDigits) {
    // The digit limit also keeps the value from overflowing. Extra digits stay unread, so "123/"
    // read with a limit of 2 stops at 12 and the separator check after it fails.
    size_t start = *pos, n = 0;
    int value = 0;
    while (*pos < text.size() && n < maxDigits && text[*pos] >= '0' && text[*pos] <= '9') {
        value = value * 10 + (text[*pos] - '0');
        ++*pos;
        ++n;
    }
    if (*pos == start) return false;
    *out = value;
    return true;
}

// Steps past the character only on a match, so a failed check leaves the position where it was.
bool Expect(std::string_view text, size_t* pos, char c) {
    if (*pos >= text.size() || text[*pos] != c) return false;
    ++*pos;
    return true;
}

}  // namespace

void GUIPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(key, value);
}
std::string GUIPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void GUIPlayerPrefs::SetInt(std::string_view key, int32_t value) {
    PlayerPrefs::SetInt(key, value);
}
int32_t GUIPlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
void GUIPlayerPrefs::SetFloat(std::string_view key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
float GUIPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}

void GUIPlayerPrefs::SetLong(std::string_view key, int64_t value) {
    PlayerPrefs::SetString(key, std::to_string(value));
}

int64_t GUIPlayerPrefs::GetLong(std::string_view key, int64_t defaultValue) {
    // A missing key is a normal case and returns early, without the warning that a damaged text
    // gets.
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    const std::string text = PlayerPrefs::GetString(key, std::to_string(defaultValue));
    int64_t value = 0;
    if (ParseInt64(text, &value)) return value;
    engine::Log::Warning("Setting '" + std::string(key) + "' holds '" + text +
                         "', not a whole number; using the default");
    return defaultValue;
}

std::string GUIPlayerPrefs::FormatDate(engine::DateTime v) {
    // Hours 0 and 12 both show as 12, and 15 shows as 3; the AM or PM marker tells the halves
    // apart. Fractions of a second are not written, so a date reads back cut to the whole second.
    const int hour12 = v.Hour() % 12 == 0 ? 12 : v.Hour() % 12;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", v.Month(), v.Day(), v.Year(),
                  hour12, v.Minute(), v.Second(), v.Hour() < 12 ? "AM" : "PM");
    return buffer;
}

// Reads left to right with one shared position, and each step relies on the one before having
// moved it. The time may be absent (midnight is then used), but once begun it needs hours, minutes
// and seconds.
bool GUIPlayerPrefs::TryParseDate(std::string_view text, engine::DateTime* out) {
    size_t pos = 0;
    int month, day, year, hour = 0, minute = 0, second = 0;
    if (!Field(text, &pos, &month, 2) || !Expect(text, &pos, '/')) return false;
    if (!Field(text, &pos, &day, 2) || !Expect(text, &pos, '/')) return false;
    if (!Field(text, &pos, &year, 4)) return false;
    if (pos < text.size()) {
        if (!Expect(text, &pos, ' ')) return false;
        if (!Field(text, &pos, &hour, 2) || !Expect(text, &pos, ':')) return false;
        if (!Field(text, &pos, &minute, 2) || !Expect(text, &pos, ':')) return false;
        if (!Field(text, &pos, &second, 2)) return false;
        // Without a marker the hour is taken as a 24-hour value and its range is left to TryMake.
        if (pos < text.size()) {
            if (!Expect(text, &pos, ' ')) return false;
            const std::string_view marker = text.substr(pos);
            if (marker != "AM" && marker != "PM") return false;
            // Must precede the conversion, whose modulo would turn an invalid 13 into 1.
            if (hour < 1 || hour > 12) return false;
            // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
            hour = hour % 12 + (marker == "PM" ? 12 : 0);
            pos = text.size();
        }
    }
    // The fields so far are only digits; a date such as 2/30 is refused here.
    return engine::DateTime::TryMake(year, month, day, hour, minute, second, out);
}

void GUIPlayerPrefs::SetDate(std::string_view key, engine::DateTime value) {
    PlayerPrefs::SetString(key, FormatDate(value));
}

engine::DateTime GUIPlayerPrefs::GetDate(std::string_view key, engine::DateTime defaultValue) {
    const std::string text = PlayerPrefs::GetString(key, "");
    // An absent key and an empty text look alike here, and neither logs a warning.
    if (text.empty()) return defaultValue;
    engine::DateTime value;
    if (TryParseDate(text, &value)) return value;
    engine::Log::Warning("Setting '" + std::string(key) + "' holds '" + text +
                         "', not a date; using the default");
    return defaultValue;
}

void GUIPlayerPrefs::SetBool(std::string_view key, bool v) {
    PlayerPrefs::SetInt(key, v ? 1 : 0);
}

bool GUIPlayerPrefs::GetBool(std::string_view key, bool v) {
    // The default goes through the same 1 or 0 form, so one comparison serves stored and missing
    // values.
    return PlayerPrefs::GetInt(key, v ? 1 : 0) == 1;
}

void GUIPlayerPrefs::DeleteKey(std::string_view key) {
    PlayerPrefs::DeleteKey(key);
}

void GUIPlayerPrefs::DeleteKeys(const std::vector<std::string>& keys) {
    for (const auto& key : keys)
        PlayerPrefs::DeleteKey(key);
}

bool GUIPlayerPrefs::HasKey(std::string_view key) {
    return PlayerPrefs::HasKey(key);
}

void GUIPlayerPrefs::Clear() {
    PlayerPrefs::DeleteAll();
}

void GUIPlayerPrefs::Save() {
    PlayerPrefs::Save();
}

}  // namespace GUI::DevPackage
