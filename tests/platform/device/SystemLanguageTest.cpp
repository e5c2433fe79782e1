/*
 * Checks how a locale name becomes a language name, and which source the locale is taken from. One
 * table drives SystemLanguageFromLocale directly. The later tests put a map in place of the
 * process environment through FakeEnvironment, so they neither read nor change the real variables.
 * The last table covers the Android path, which yields a language code instead of a name and asks
 * a setting before a variable.
 */
#include "platform/device/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/device/AndroidLocale.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

// A locale as the system spells it, and the English language name expected for it.
struct LocaleCase {
    const char* locale;
    const char* language;
};

class SystemLanguageTableTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageTableTest, NamesLanguageOfLocale) {
    EXPECT_EQ(SystemLanguageFromLocale(GetParam().locale), GetParam().language)
        << GetParam().locale;
}

// Only the part before the first '_', '-', '.' or '@' decides, and its case doesn't matter:
// "DE_de" and "fr_FR@euro" read as de and fr. Several codes may share a name, as nb and nn do. A
// code that is too short, empty or holds a digit gives "Unknown"; "de1" is not cut down to "de".
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageTableTest,
    ::testing::Values(
        // The languages the game has its own files for.
        LocaleCase{"ar_EG.UTF-8", "Arabic"}, LocaleCase{"bg_BG.UTF-8", "Bulgarian"},
        LocaleCase{"cs_CZ.UTF-8", "Czech"}, LocaleCase{"da_DK.UTF-8", "Danish"},
        LocaleCase{"nl_NL.UTF-8", "Dutch"}, LocaleCase{"fi_FI.UTF-8", "Finnish"},
        LocaleCase{"fr_FR.UTF-8", "French"}, LocaleCase{"de_DE.UTF-8", "German"},
        LocaleCase{"el_GR.UTF-8", "Greek"}, LocaleCase{"hu_HU.UTF-8", "Hungarian"},
        LocaleCase{"id_ID.UTF-8", "Indonesian"}, LocaleCase{"it_IT.UTF-8", "Italian"},
        LocaleCase{"lt_LT.UTF-8", "Lithuanian"}, LocaleCase{"nb_NO.UTF-8", "Norwegian"},
        LocaleCase{"pl_PL.UTF-8", "Polish"}, LocaleCase{"pt_BR.UTF-8", "Portuguese"},
        LocaleCase{"ro_RO.UTF-8", "Romanian"}, LocaleCase{"ru_RU.UTF-8", "Russian"},
        LocaleCase{"sk_SK.UTF-8", "Slovak"}, LocaleCase{"sl_SI.UTF-8", "Slovenian"},
        LocaleCase{"es_ES.UTF-8", "Spanish"}, LocaleCase{"sv_SE.UTF-8", "Swedish"},
        LocaleCase{"th_TH.UTF-8", "Thai"}, LocaleCase{"tr_TR.UTF-8", "Turkish"},
        LocaleCase{"uk_UA.UTF-8", "Ukrainian"},
        // Others the game falls back from.
        LocaleCase{"en_US.UTF-8", "English"}, LocaleCase{"zh_CN.UTF-8", "Chinese"},
        LocaleCase{"ja_JP.UTF-8", "Japanese"}, LocaleCase{"af_ZA", "Afrikaans"},
        LocaleCase{"hr_HR.UTF-8", "SerboCroatian"}, LocaleCase{"he_IL", "Hebrew"},
        // Spellings of locale names.
        LocaleCase{"de", "German"}, LocaleCase{"DE_de", "German"},
        LocaleCase{"pt-PT", "Portuguese"}, LocaleCase{"fr_FR@euro", "French"},
        LocaleCase{"nn_NO.ISO-8859-1", "Norwegian"},
        // Nothing to name.
        LocaleCase{"ur_PK.UTF-8", "Unknown"}, LocaleCase{"fa_IR", "Unknown"},
        LocaleCase{"C", "Unknown"}, LocaleCase{"POSIX", "Unknown"},
        LocaleCase{"C.UTF-8", "Unknown"}, LocaleCase{"", "Unknown"}, LocaleCase{"d", "Unknown"},
        LocaleCase{"de1_DE", "Unknown"}, LocaleCase{"_DE", "Unknown"}),
    [](const ::testing::TestParamInfo<LocaleCase>& testInfo) {
        return testing_support::CaseName(testInfo.param.locale);
    });

// The returned reader holds its own copy of the map, so it may outlive the argument. An absent
// name reads as an empty string, which makes unset and empty variables look the same to the code
// under test.
EnvironmentReader FakeEnvironment(std::map<std::string, std::string> values) {
    return [values](const char* name) {
        auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    };
}

// Each step adds a variable of higher rank while the lower ones stay set, so the answer moves from
// French to German to Spanish only if LC_ALL beats LC_MESSAGES and that beats LANG.
TEST(ProcessLocale, FirstSetOfLcAllLcMessagesAndLang) {
    EXPECT_EQ(SystemLanguageName(FakeEnvironment({{"LANG", "fr_FR.UTF-8"}})), "French");
    EXPECT_EQ(SystemLanguageName(
                  FakeEnvironment({{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}})),
              "German");
    EXPECT_EQ(
        SystemLanguageName(FakeEnvironment(
            {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}})),
        "Spanish");
    // An empty LC_ALL counts as not set, so the search goes on to LANG. The name comes back whole,
    // with its region.
    EXPECT_EQ(ProcessLocaleName(FakeEnvironment({{"LC_ALL", ""}, {"LANG", "it_IT"}})), "it_IT");
    EXPECT_EQ(SystemLanguageName(FakeEnvironment({})), "Unknown");
}

// The setting's text, the variable's value and the language code expected from the two; an empty
// code means that no language was found.
struct AndroidLocaleCase {
    const char* setting;
    const char* variable;  // nullptr: unset
    const char* code;
};

class AndroidLocaleTest : public ::testing::TestWithParam<AndroidLocaleCase> {};

TEST_P(AndroidLocaleTest, ReadsSettingThenVariable) {
    const AndroidLocaleCase& c = GetParam();
    std::map<std::string, std::string> env;
    // A null variable is left out of the map, while an empty one is stored, so both forms of
    // "nothing there" are tried.
    if (c.variable != nullptr) env[kAndroidLocaleVariable] = c.variable;
    EXPECT_EQ(DefaultLocaleLanguage(c.setting, FakeEnvironment(env)), c.code);
}

// A usable setting wins: "hi" beats "ur". An empty setting falls through to the variable, but a
// malformed one doesn't: "x;rm" gives an empty code although the variable holds "ur". The code is
// lowercased and cut from its region, so "FA_ir" gives "fa".
INSTANTIATE_TEST_SUITE_P(
    Sources, AndroidLocaleTest,
    ::testing::Values(AndroidLocaleCase{"", "ur", "ur"}, AndroidLocaleCase{"", "FA_ir", "fa"},
                      AndroidLocaleCase{"hi", "ur", "hi"}, AndroidLocaleCase{"", nullptr, ""},
                      AndroidLocaleCase{"", "", ""}, AndroidLocaleCase{"", "12", ""},
                      AndroidLocaleCase{"", "u", ""}, AndroidLocaleCase{"x;rm", "ur", ""}),
    [](const ::testing::TestParamInfo<AndroidLocaleCase>& testInfo) {
        const AndroidLocaleCase& c = testInfo.param;
        return testing_support::CaseName(
            {"setting", c.setting, "variable", c.variable ? c.variable : "unset"});
    });

}  // namespace
}  // namespace engine
