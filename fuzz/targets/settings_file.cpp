// The settings file: a header, one typed entry per line, a checksum.
#include <cmath>
#include <cstring>
#include <string>

#include "platform/store/SettingsFileFormat.h"
#include "support/FuzzTarget.h"

namespace {

using engine::SettingsFileFormat;
using engine::SettingsValue;
using engine::SettingsValues;

// A store as a game in progress leaves it.
SettingsValues MidGame() {
    // The type of each literal picks the type of the entry: 250.0f is a float, 12 an integer, and
    // text is wrapped in std::string.
    return {
        {"player_own_coins", 250.0f},
        {"current_unlock_level", 12},
        {"last_playing_order", 12},
        {"play_before", 0},
        {"brilliance_point", 31},
        {"matched_level_word", std::string("CAT,DOG")},
        {"unmatched_level_word", std::string("SUN,SEA")},
        {"WordBlock_CurrentLevelLayout",
         std::string("CAT,0,0 0 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1")},
        {"WordBlock_WordColor", std::string("1")},
        {"Word_Color_Index", std::string("DOG,4")},
        {"another_day", std::string("20241123")},
        {"hajimemashite", std::string("1/5/2024 3:07:09 PM")},
        {"CommonUtils_deviceId", std::string("Guest_7f3a")},
        {"lumen_tile_sound_setting", 1},
        {"last_play_language", std::string("us_")},
    };
}

SettingsValues Awkward() {
    // Values that are hard to carry through text: separators and control characters, keys outside
    // ASCII, a subnormal float, NaN and negative zero. The lowest int is written as a subtraction
    // because 2147483648 does not fit an int.
    return {
        {"key with blanks", std::string("line\nbreak\ttab\\back\x01\x7f")},
        {"ünïcödé", std::string("Küche Ελληνικά العربية")},
        {"empty", std::string()},
        {"negative", -2147483647 - 1},
        {"tiny", 1.0e-45f},
        {"nan", std::nanf("")},
        {"minus zero", -0.0f},
    };
}

void Seeds(fuzz::SeedWriter& seeds) {
    seeds.Add(SettingsFileFormat::Encode({}));
    seeds.Add(SettingsFileFormat::Encode({{"CommonDataManager_GameOpenCount", 1}}));
    seeds.Add(SettingsFileFormat::Encode(MidGame()));
    seeds.Add(SettingsFileFormat::Encode(Awkward()));
}

// Stricter than == for zeros and looser for NaN, so that the round trip can be judged for every
// float.
bool SameValue(const SettingsValue& a, const SettingsValue& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    // Unless both are floats the variants are compared directly, which is false when they hold
    // different types.
    if (!fa || !fb) return a == b;
    // NaN never equals itself, so two NaNs count as the same whatever their bits, while NaN
    // against a number does not.
    if (std::isnan(*fa) || std::isnan(*fb)) return std::isnan(*fa) && std::isnan(*fb);
    // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
    return std::memcmp(fa, fb, sizeof *fa) == 0;
}

bool SameValues(const SettingsValues& a, const SettingsValues& b) {
    // The loop tests only ia against its end, so equal sizes are what keeps ib in range.
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || !SameValue(ia->second, ib->second)) return false;
    }
    return true;
}

}  // namespace

TESSALY_FUZZ_SEEDS(Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const engine::SettingsLoadResult loaded = SettingsFileFormat::Decode(content);
    if (!loaded.status.Ok()) {
        // Decoding is all or nothing: a failed status must not come with some of the entries.
        fuzz::Check(loaded.values.empty(), "a refused file gives no values");
        fuzz::Check(!loaded.status.Reason().empty(), "a refused file says why");
        return 0;
    }
    // The second pass starts from the decoded values, so the check does not depend on how the
    // input bytes were laid out.
    const engine::SettingsLoadResult again =
        SettingsFileFormat::Decode(SettingsFileFormat::Encode(loaded.values));
    fuzz::Check(again.status.Ok() && SameValues(again.values, loaded.values),
                "values read back from their own file are the same");
    return 0;
}
