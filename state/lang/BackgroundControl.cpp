/*
 * Picks the language files and the wallpaper that the game shows. The device language, then the
 * locale code, gives a prefix whose stem forms the names of the level, bonus, special and text
 * files, and each such lookup also refreshes is_ar_language. The level number gives a chapter,
 * whose wrapped number selects the sprite, its colour and its text shade. Developer settings can
 * override that number.
 */
#include "state/lang/BackgroundControl.h"

#include <array>
#include <string_view>

#include "platform/device/DeviceLanguage.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/res/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "state/progress/ConfigAccess.h"
#include "state/progress/GameData.h"
#include "toolkit/utils/ColorUtils.h"

namespace {

struct LanguageEntry {
    std::string_view key;
    std::string_view prefix;
};

constexpr std::array kSystemLanguages = {
    LanguageEntry{"Arabic", "ar_"},     LanguageEntry{"Bulgarian", "bg_"},
    LanguageEntry{"Czech", "cs_"},      LanguageEntry{"Danish", "da_"},
    LanguageEntry{"Dutch", "nl_"},      LanguageEntry{"Finnish", "fi_"},
    LanguageEntry{"French", "fr_"},     LanguageEntry{"German", "de_"},
    LanguageEntry{"Greek", "el_"},      LanguageEntry{"Hungarian", "hu_"},
    LanguageEntry{"Indonesian", "id_"}, LanguageEntry{"Italian", "it_"},
    LanguageEntry{"Lithuanian", "lt_"}, LanguageEntry{"Norwegian", "no_"},
    LanguageEntry{"Polish", "pl_"},     LanguageEntry{"Portuguese", "pt_"},
    LanguageEntry{"Romanian", "ro_"},   LanguageEntry{"Russian", "ru_"},
    LanguageEntry{"Slovak", "sk_"},     LanguageEntry{"Slovenian", "sl_"},
    LanguageEntry{"Spanish", "es_"},    LanguageEntry{"Swedish", "sv_"},
    LanguageEntry{"Thai", "th_"},       LanguageEntry{"Turkish", "tr_"},
    LanguageEntry{"Ukrainian", "uk_"},
};

// Asked only when the system language gave the default; the keys are upper case because
// GetLanguageCode converts the locale to that.
constexpr std::array kLocaleLanguages = {
    LanguageEntry{"MS", "ms_"}, LanguageEntry{"AZ", "az_"}, LanguageEntry{"HR", "hr_"},
    LanguageEntry{"KK", "kk_"}, LanguageEntry{"UR", "ur_"}, LanguageEntry{"BN", "bn_"},
    LanguageEntry{"FA", "fa_"}, LanguageEntry{"HI", "hi_"}, LanguageEntry{"SR", "sr_"},
};

// Also the sign that a lookup found nothing, so a table entry with this prefix would look like a
// miss.
constexpr std::string_view kDefaultPrefix = "us_";

struct Wallpaper {
    const char* hex;
    bool darkText;
};

// An entry's position is the number in its sprite's path, so the order matters. Raising MAX_BG_NUM
// without adding entries would leave null hex pointers, which WallpaperColorHex would hand out.
constexpr std::array<Wallpaper, BackgroundControl::MAX_BG_NUM> kWallpapers = {{
    {"06b22d", true}, {"d70029", true},  {"fe5a15", true},  {"00a0e9", true},  {"e61b7b", true},
    {"ff8700", true}, {"ba4ef3", true},  {"00af11", false}, {"fb661d", true},  {"007eff", true},
    {"39adb6", true}, {"e80000", true},  {"09b00d", true},  {"f36772", false}, {"ff9300", true},
    {"e81ad2", true}, {"1ae8ac", false}, {"da0053", true},  {"f86639", true},  {"00af11", true},
    {"10eea7", true}, {"d50014", true},  {"00a0e9", true},  {"09b00d", true},  {"5e2edf", true},
    {"d91291", true}, {"ff9300", true},  {"d8003e", true},  {"cc0aa7", true},  {"00a0e9", false},
    {"ff8700", true}, {"bf0000", false}, {"720fdc", true},  {"ba4ef3", true},  {"fe9627", true},
    {"007eff", true}, {"f56655", true},  {"007eff", true},  {"00bb8d", true},  {"ff8700", true},
    {"d70029", true}, {"39adb6", true},  {"fe9627", true},  {"1e65f6", true},  {"cf50ff", true},
    {"04b54d", true}, {"da0053", true},  {"fe9627", true},  {"f913eb", true},  {"1decf4", false},
    {"ff9300", true}, {"d40000", true},  {"e61b7b", true},  {"00cf25", true},  {"45b5be", false},
    {"fd5286", true}, {"fe5a15", true},  {"7c00db", true},  {"e61b7b", true},  {"0073ff", true},
    {"1fdcda", true}, {"d8003e", true},  {"f88811", true},  {"d40000", true},  {"0d8ef2", true},
    {"09b00d", true}, {"d20e9c", true},  {"ff8700", false}, {"cf50ff", true},  {"06cec2", false},
}};

const bool kResetRegistered = engine::ResetRegistry::Add(
    "BackgroundControl", [] { BackgroundControl::is_ar_language = false; });

template <size_t N>
std::string_view Lookup(const std::array<LanguageEntry, N>& table, std::string_view key) {
    for (const LanguageEntry& entry : table) {
        if (entry.key == key) return entry.prefix;
    }
    return kDefaultPrefix;
}

const Wallpaper& WallpaperAt(int index) {
    const int n = BackgroundControl::MAX_BG_NUM;
    // Adding n and taking the remainder again brings negative indexes into range: -1 selects the
    // last entry.
    return kWallpapers[static_cast<size_t>(((index % n) + n) % n)];
}

}  // namespace

void BackgroundControl::Awake() {
    (void)kResetRegistered;
    SingleInstance<BackgroundControl>::Awake();
}

std::string BackgroundControl::GetLanguagePrefix() {
    is_ar_language = false;
    std::string prefix(Lookup(kSystemLanguages, engine::DeviceLanguage::System()));
    if (prefix == kDefaultPrefix) prefix = Lookup(kLocaleLanguages, GetLanguageCode());
    // The flag needs the language's own files as well: without a text file the English texts are
    // shown, which run left to right. The prefix returned stays the same either way.
    is_ar_language = IsRightToLeftPrefix(prefix) && HasOwnContent(prefix);
    return prefix;
}

bool BackgroundControl::IsRightToLeftPrefix(std::string_view prefix) {
    return prefix == "ar_" || prefix == "ur_" || prefix == "fa_";
}

bool BackgroundControl::HasOwnContent(std::string_view prefix) {
    std::string stem(prefix);
    if (!stem.empty() && stem.back() == '_') stem.pop_back();
    // Both files must exist: "ar_" asks for Data/arl and Language/art.
    return engine::Resources::Exists("Data/" + stem + "l") &&
           engine::Resources::Exists("Language/" + stem + "t");
}

std::string BackgroundControl::GetLanguageCode() {
    std::string code = engine::DeviceLanguage::Locale();
    for (char& c : code) {
        // Only ASCII letters change, whatever the C locale is.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return code;
}

std::string BackgroundControl::LanguageStem() {
    std::string prefix = GetLanguagePrefix();
    if (!prefix.empty() && prefix.back() == '_') prefix.pop_back();
    return prefix;
}

std::string BackgroundControl::GetLevelsFile() {
    return "Data/" + LanguageStem() + "l";
}

std::string BackgroundControl::GetBonusFile() {
    // This getter has a side effect: after a change of language it resets progress kept for the
    // old one.
    RememberPlayLanguage();
    return "Data/" + LanguageStem() + "b";
}

std::string BackgroundControl::GetSpecialFile() {
    return "Data/" + LanguageStem() + "s";
}

std::string BackgroundControl::GetLanguageFile() {
    return "Language/" + LanguageStem() + "t";
}

bool BackgroundControl::RememberPlayLanguage() {
    const std::string stem = LanguageStem();
    const std::string last = engine::PlayerPrefs::GetString(LAST_PLAY_LANGUAGE, "");
    if (last == stem) return false;
    // Storing the new stem makes the next call in the same language return early and leave new
    // progress alone.
    engine::PlayerPrefs::SetString(LAST_PLAY_LANGUAGE, stem);
    GameData::TryResetMatchedWord();
    GameData::TryResetDictionaryBonus();
    return true;
}

// Chapters hold 5 levels up to level 10, 10 up to level 50 and 20 after that. Levels 11 to 20 give
// 2, level 50 gives 49 / 10 + 1 = 5, and level 51 gives 0 / 20 + 6 = 6. IsChapterLastLevel,
// ChapterLevels and ChapterLevelPosition repeat these bounds and must change with them.
int BackgroundControl::bgIdxByLevel(int lvl) {
    int chapter = 0;
    if (lvl <= 0) {
        chapter = 0;
    } else if (lvl <= 5) {
        chapter = 0;
    } else if (lvl <= 10) {
        chapter = 1;
    } else if (lvl <= 50) {
        chapter = (lvl - 1) / 10 + 1;
    } else {
        chapter = (lvl - 51) / 20 + 6;
    }
    return ApplyDeveloperWallpaper(chapter);
}

int BackgroundControl::ApplyDeveloperWallpaper(int index) {
    if (ConfigAccess::TestMode() && ConfigAccess::BgIndex() >= 0) index = ConfigAccess::BgIndex();
    // Wraps so that later chapters reuse the wallpapers. Applying this to its own result changes
    // nothing, so callers may pass in an index from bgIdxByLevel.
    return index % MAX_BG_NUM;
}

bool BackgroundControl::IsChapterLastLevel(int lvl) {
    if (lvl <= 0) return false;
    if (lvl <= 50) return lvl == 5 || lvl % 10 == 0;
    return (lvl - 50) % 20 == 0;
}

int BackgroundControl::ChapterLevels(int lvl) {
    if (lvl <= 10) return 5;
    if (lvl <= 50) return 10;
    return 20;
}

int BackgroundControl::ChapterLevelPosition(int lvl) {
    if (lvl <= 5) return lvl;
    if (lvl <= 10) return lvl - 5;
    // Subtracting one first keeps a chapter's last level in it: 20 gives 20 - 10 = 10, and 21
    // gives 21 - 20 = 1.
    if (lvl <= 50) return lvl - ((lvl - 1) / 10) * 10;
    const int position = (lvl - 50) % 20;
    // A remainder of 0 is the last level of a chapter: 70 gives 20, not 0.
    return position == 0 ? 20 : position;
}

const char* BackgroundControl::WallpaperColorHex(int index) {
    return WallpaperAt(index).hex;
}

bool BackgroundControl::WallpaperHasDarkText(int index) {
    return WallpaperAt(index).darkText;
}

engine::Color BackgroundControl::ColorByLevel(int lvl) {
    const int index = ApplyDeveloperWallpaper(bgIdxByLevel(lvl));
    // The table has no alpha, so "ff" is appended: level 1 gives 06b22dff unless a developer
    // setting overrides it.
    return Easy::Dev::Utils::ColorUtils::ParseHtml(std::string(WallpaperColorHex(index)) + "ff");
}

bool BackgroundControl::useBlackColor() {
    // Without a GameData instance the level comes from its static reader, so this works before one
    // exists.
    const int order = GameData::Instance ? GameData::Instance->LastPlayingLevelOrder()
                                         : GameData::TryGetLastPlayingLevelOrder();
    return WallpaperHasDarkText(ApplyDeveloperWallpaper(bgIdxByLevel(order)));
}

std::string BackgroundControl::WallpaperSpritePath() {
    const int order = GameData::Instance ? GameData::Instance->LastPlayingLevelOrder()
                                         : GameData::TryGetLastPlayingLevelOrder();
    return "bg/wallpaper" + std::to_string(bgIdxByLevel(order));
}

void BackgroundControl::SetBackgrounImage() {
    engine::GameObject* object = world().Get(backgroundImage);
    auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr;
    // The object may be gone or have no Image, and then nothing changes.
    if (!image) return;
    image->color = engine::Color::white();
    image->SetSpritePath(WallpaperSpritePath());
}
