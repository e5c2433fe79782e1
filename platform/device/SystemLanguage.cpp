/*
 * Turns the process locale into an English language name in three steps. The first non-empty
 * locale variable is chosen, its leading letters are cut out as a lower-case code, and the code is
 * looked up in a fixed table. Each step passes on an empty text when it finds nothing, and the
 * lookup turns that into "Unknown". The variables come through a reader function, so the steps can
 * be tried with any values.
 */
#include "platform/device/SystemLanguage.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// Codes must be lower case, as the lookup compares them exactly with a lowered code. Several codes
// may share a name, such as the older "iw" and "in" beside "he" and "id"; each code stands here
// once, so the order does not affect the result.
constexpr std::array kLanguages = {
    LanguageName{"af", "Afrikaans"},     LanguageName{"ar", "Arabic"},
    LanguageName{"eu", "Basque"},        LanguageName{"be", "Belarusian"},
    LanguageName{"bg", "Bulgarian"},     LanguageName{"ca", "Catalan"},
    LanguageName{"zh", "Chinese"},       LanguageName{"cs", "Czech"},
    LanguageName{"da", "Danish"},        LanguageName{"nl", "Dutch"},
    LanguageName{"en", "English"},       LanguageName{"et", "Estonian"},
    LanguageName{"fo", "Faroese"},       LanguageName{"fi", "Finnish"},
    LanguageName{"fr", "French"},        LanguageName{"de", "German"},
    LanguageName{"el", "Greek"},         LanguageName{"he", "Hebrew"},
    LanguageName{"iw", "Hebrew"},        LanguageName{"is", "Icelandic"},
    LanguageName{"id", "Indonesian"},    LanguageName{"in", "Indonesian"},
    LanguageName{"it", "Italian"},       LanguageName{"ja", "Japanese"},
    LanguageName{"ko", "Korean"},        LanguageName{"lv", "Latvian"},
    LanguageName{"lt", "Lithuanian"},    LanguageName{"no", "Norwegian"},
    LanguageName{"nb", "Norwegian"},     LanguageName{"nn", "Norwegian"},
    LanguageName{"pl", "Polish"},        LanguageName{"pt", "Portuguese"},
    LanguageName{"ro", "Romanian"},      LanguageName{"ru", "Russian"},
    LanguageName{"sh", "SerboCroatian"}, LanguageName{"sr", "SerboCroatian"},
    LanguageName{"hr", "SerboCroatian"}, LanguageName{"bs", "SerboCroatian"},
    LanguageName{"sk", "Slovak"},        LanguageName{"sl", "Slovenian"},
    LanguageName{"es", "Spanish"},       LanguageName{"sv", "Swedish"},
    LanguageName{"th", "Thai"},          LanguageName{"tr", "Turkish"},
    LanguageName{"uk", "Ukrainian"},     LanguageName{"vi", "Vietnamese"},
    LanguageName{"hu", "Hungarian"},
};

// Compares ranges directly because std::isalpha depends on the C locale and may accept other
// bytes.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string LocaleLanguagePart(std::string_view locale) {
    size_t end = 0;
    while (end < locale.size() && IsAsciiLetter(locale[end]))
        ++end;
    // The letters must run to the end or to a locale separator, so "de1" is refused instead of
    // being read as "de". The end test comes first and guards the index.
    bool separated = end == locale.size() || locale[end] == '_' || locale[end] == '-' ||
                     locale[end] == '.' || locale[end] == '@';
    // "C" fails here with one letter, while "POSIX" passes as "posix" and is turned away later by
    // the table.
    if (end < 2 || end > 8 || !separated) return {};
    std::string part(locale.substr(0, end));
    for (char& c : part)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return part;
}

std::string SystemLanguageFromLocale(std::string_view locale) {
    std::string code = LocaleLanguagePart(locale);
    for (const LanguageName& language : kLanguages) {
        if (language.code == code) return std::string(language.name);
    }
    return "Unknown";
}

std::string ProcessLocaleName(const EnvironmentReader& env) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to the empty text counts as unset: with LC_ALL empty and LANG
        // "de_DE.UTF-8", LANG decides unless LC_MESSAGES holds something.
        std::string value = env(name);
        if (!value.empty()) return value;
    }
    return {};
}

std::string SystemLanguageName(const EnvironmentReader& env) {
    return SystemLanguageFromLocale(ProcessLocaleName(env));
}

}  // namespace engine
