/*
 * Checks how the play language follows from system language and locale, and how a level number
 * leads to a chapter, wallpaper and colour. GetLanguagePrefix returns the prefix and also sets the
 * static flag is_ar_language, which depends on whether the language has its own content. The
 * two-letter stem of that prefix forms the content paths. Wallpaper choice also reads the static
 * bgindex and TestMode, so tests set these first. The last tests check that RememberPlayLanguage
 * drops found words when the stored language differs from the current one.
 */
#include "state/lang/BackgroundControl.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/res/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"
#include "state/support/StateFixture.h"
#include "support/TempFolder.h"
#include "toolkit/utils/ColorUtils.h"
#include "support/CaseNames.h"

namespace {

using engine::PlayerPrefs;

class BackgroundControlTest : public state_test::StateFixture {};

// The system language and locale are the input; the prefix and direction are the expected result.
struct LanguageCase {
    const char* system;
    const char* locale;
    const char* prefix;
    bool rightToLeft;
};

class LanguageTableTest : public BackgroundControlTest,
                          public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTableTest, PrefixAndDirection) {
    const LanguageCase& c = GetParam();
    UseLanguage(c.system, c.locale);
    // The table as it stands when every language ships its own content.
    const std::string stem = std::string(c.prefix).substr(0, 2);
    // The stem is the prefix without its underscore, so ar_ gives Data/arl and Language/art.
    // Without both files a right-to-left language would run left to right and its rows would fail.
    engine::Resources::Put("Data/" + stem + "l", "levels");
    engine::Resources::Put("Language/" + stem + "t", "{}");
    // Starting from the opposite value proves that the call below writes the flag both ways, to
    // true and to false.
    BackgroundControl::is_ar_language = !c.rightToLeft;
    EXPECT_EQ(BackgroundControl::GetLanguagePrefix(), c.prefix);
    EXPECT_EQ(BackgroundControl::is_ar_language, c.rightToLeft);
}

// These system languages decide alone and the locale is ignored: Arabic with ur stays ar_, and
// French with fa stays fr_.
INSTANTIATE_TEST_SUITE_P(
    SystemLanguage, LanguageTableTest,
    ::testing::Values(
        LanguageCase{"Arabic", "", "ar_", true}, LanguageCase{"Arabic", "ur", "ar_", true},
        LanguageCase{"Bulgarian", "", "bg_", false}, LanguageCase{"Czech", "", "cs_", false},
        LanguageCase{"Danish", "", "da_", false}, LanguageCase{"Dutch", "", "nl_", false},
        LanguageCase{"Finnish", "", "fi_", false}, LanguageCase{"French", "fa", "fr_", false},
        LanguageCase{"German", "", "de_", false}, LanguageCase{"Greek", "", "el_", false},
        LanguageCase{"Hungarian", "", "hu_", false}, LanguageCase{"Indonesian", "", "id_", false},
        LanguageCase{"Italian", "", "it_", false}, LanguageCase{"Lithuanian", "", "lt_", false},
        LanguageCase{"Norwegian", "", "no_", false}, LanguageCase{"Polish", "", "pl_", false},
        LanguageCase{"Portuguese", "", "pt_", false}, LanguageCase{"Romanian", "", "ro_", false},
        LanguageCase{"Russian", "", "ru_", false}, LanguageCase{"Slovak", "", "sk_", false},
        LanguageCase{"Slovenian", "", "sl_", false}, LanguageCase{"Spanish", "", "es_", false},
        LanguageCase{"Swedish", "", "sv_", false}, LanguageCase{"Thai", "", "th_", false},
        LanguageCase{"Turkish", "", "tr_", false}, LanguageCase{"Ukrainian", "", "uk_", false}),
    [](const ::testing::TestParamInfo<LanguageCase>& testInfo) {
        // Arabic appears twice, so the locale is part of the name; gtest needs unique names within
        // a suite.
        return testing_support::CaseName({testInfo.param.system, testInfo.param.locale});
    });

// For these system languages the locale decides, whatever its letter case: SR gives sr_. An empty
// locale or one without a row of its own, such as de or zh, ends at us_.
INSTANTIATE_TEST_SUITE_P(
    DeviceLocale, LanguageTableTest,
    ::testing::Values(
        LanguageCase{"English", "ms", "ms_", false}, LanguageCase{"English", "az", "az_", false},
        LanguageCase{"English", "hr", "hr_", false}, LanguageCase{"English", "kk", "kk_", false},
        LanguageCase{"English", "ur", "ur_", true}, LanguageCase{"English", "bn", "bn_", false},
        LanguageCase{"English", "fa", "fa_", true}, LanguageCase{"English", "hi", "hi_", false},
        LanguageCase{"English", "SR", "sr_", false}, LanguageCase{"English", "", "us_", false},
        LanguageCase{"English", "de", "us_", false}, LanguageCase{"Chinese", "zh", "us_", false},
        LanguageCase{"Unknown", "ur", "ur_", true}),
    [](const ::testing::TestParamInfo<LanguageCase>& testInfo) {
        return testing_support::CaseName({testInfo.param.system, testInfo.param.locale});
    });

TEST_F(BackgroundControlTest, ARightToLeftLanguageOnEnglishContentRunsLeftToRight) {
    struct Case {
        const char* name;
        const char* system;
        const char* locale;
        bool ownLevels;
        bool ownTexts;
        bool rightToLeft;
    };
    // Levels and texts must both be present before the layout turns right to left; one of the two
    // is not enough.
    const Case cases[] = {
        {"Urdu without content", "English", "ur", false, false, false},
        {"Persian without content", "English", "fa", false, false, false},
        {"Urdu with levels only", "English", "ur", true, false, false},
        {"Urdu with texts only", "English", "ur", false, true, false},
        {"Urdu with its content", "English", "ur", true, true, true},
        {"Arabic with its content", "Arabic", "", true, true, true},
    };
    // No shipped content: each case brings its own.
    const testing_support::TempFolder empty("tessaly-no-content");
    // The root is static. Pointing it at an empty folder keeps shipped files from answering for a
    // case that brings none.
    engine::Resources::SetRoot(empty.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the entries put in by the previous case, along with cached lookups, so that its
        // levels or texts cannot complete this one.
        engine::Resources::ClearMemory();
        engine::Resources::ClearCache();
        UseLanguage(c.system, c.locale);
        const std::string stem = BackgroundControl::LanguageStem();
        if (c.ownLevels) engine::Resources::Put("Data/" + stem + "l", "levels");
        if (c.ownTexts) engine::Resources::Put("Language/" + stem + "t", "{}");
        // Called only for its effect on is_ar_language; the returned prefix does not matter here.
        BackgroundControl::GetLanguagePrefix();
        EXPECT_EQ(BackgroundControl::is_ar_language, c.rightToLeft);
    }
    // The prefix itself stays, so the language is still remembered as itself.
    UseLanguage("English", "ur");
    EXPECT_EQ(BackgroundControl::GetLanguagePrefix(), "ur_");
    // Later tests read the shipped content, so the root has to go back. A failed EXPECT does not
    // end the test, so this line still runs after a mismatch.
    engine::Resources::SetRoot(TESSALY_CONTENT_DIR);
}

TEST_F(BackgroundControlTest, FilePathsUseTheStem) {
    UseLanguage("English", "ur");
    // One letter after the stem selects the file: l for levels, s for special, t for texts and b
    // for bonus. The language code is the same stem in upper case.
    EXPECT_EQ(BackgroundControl::GetLevelsFile(), "Data/url");
    EXPECT_EQ(BackgroundControl::GetSpecialFile(), "Data/urs");
    EXPECT_EQ(BackgroundControl::GetLanguageFile(), "Language/urt");
    EXPECT_EQ(BackgroundControl::GetBonusFile(), "Data/urb");
    EXPECT_EQ(BackgroundControl::GetLanguageCode(), "UR");
}

// The position counts from 1 within a chapter, while the wallpaper index counts from 0.
struct ChapterCase {
    int level;
    bool last;
    int chapterLevels;
    int position;
    int wallpaper;
};

class ChapterTableTest : public BackgroundControlTest,
                         public ::testing::WithParamInterface<ChapterCase> {
  protected:
    void SetUp() override {
        BackgroundControlTest::SetUp();
        // With -1 no developer wallpaper is set, so the chapter alone decides. The value is static
        // and another test may have changed it.
        GameConfig::bgindex = -1;
    }
};

TEST_P(ChapterTableTest, ChapterArithmetic) {
    const ChapterCase& c = GetParam();
    EXPECT_EQ(BackgroundControl::IsChapterLastLevel(c.level), c.last);
    EXPECT_EQ(BackgroundControl::ChapterLevels(c.level), c.chapterLevels);
    EXPECT_EQ(BackgroundControl::ChapterLevelPosition(c.level), c.position);
    EXPECT_EQ(BackgroundControl::bgIdxByLevel(c.level), c.wallpaper);
}

// Chapters 0 and 1 have 5 levels, chapters 2 to 5 have 10, and later ones have 20. Level 15 is
// position 15 - 10 = 5 in chapter 2. Level 1431 starts chapter 6 + 1380 / 20 = 75, and 75 % 70
// gives wallpaper 5. Zero and negative levels come back unchanged as the position and use
// wallpaper 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, ChapterTableTest,
    ::testing::Values(ChapterCase{1, false, 5, 1, 0}, ChapterCase{5, true, 5, 5, 0},
                      ChapterCase{6, false, 5, 1, 1}, ChapterCase{10, true, 5, 5, 1},
                      ChapterCase{11, false, 10, 1, 2}, ChapterCase{15, false, 10, 5, 2},
                      ChapterCase{20, true, 10, 10, 2}, ChapterCase{21, false, 10, 1, 3},
                      ChapterCase{30, true, 10, 10, 3}, ChapterCase{40, true, 10, 10, 4},
                      ChapterCase{41, false, 10, 1, 5}, ChapterCase{50, true, 10, 10, 5},
                      ChapterCase{51, false, 20, 1, 6}, ChapterCase{60, false, 20, 10, 6},
                      ChapterCase{70, true, 20, 20, 6}, ChapterCase{71, false, 20, 1, 7},
                      ChapterCase{90, true, 20, 20, 7}, ChapterCase{1431, false, 20, 1, 5},
                      ChapterCase{0, false, 5, 0, 0}, ChapterCase{-3, false, 5, -3, 0}),
    [](const ::testing::TestParamInfo<ChapterCase>& testInfo) {
        // A bare -3 would put a minus sign into the test name, which gtest does not accept.
        return "Level" + testing_support::NumberName(testInfo.param.level);
    });

TEST_F(BackgroundControlTest, ChapterSeventyWrapsToTheFirstWallpaper) {
    GameConfig::bgindex = -1;
    // Chapter 6 starts at level 51 and each later chapter has 20 levels, so chapter 70 starts at
    // 51 + 64 * 20 = 1331. Its wallpaper is 70 % 70 = 0, while level 1330 still belongs to chapter
    // 69.
    const int firstLevelOfChapter70 = 51 + (70 - 6) * 20;
    EXPECT_EQ(BackgroundControl::bgIdxByLevel(firstLevelOfChapter70), 0);
    EXPECT_EQ(BackgroundControl::bgIdxByLevel(firstLevelOfChapter70 - 1), 69);
}

TEST_F(BackgroundControlTest, DeveloperWallpaperReplacesTheChapterInTestMode) {
    // Both settings are static and would leak into other tests, so the old test mode and a bgindex
    // of -1 are put back at the end.
    const bool testMode = GameConfig::TestMode;
    GameConfig::TestMode = true;
    GameConfig::bgindex = 12;
    EXPECT_EQ(BackgroundControl::bgIdxByLevel(1), 12);
    // A developer index wraps like a chapter number: 75 % 70 = 5.
    GameConfig::bgindex = 75;
    EXPECT_EQ(BackgroundControl::bgIdxByLevel(1), 5);
    // The index is still 75, yet outside test mode it is ignored and level 1 gets its own
    // wallpaper 0.
    GameConfig::TestMode = false;
    EXPECT_EQ(BackgroundControl::bgIdxByLevel(1), 0);
    GameConfig::TestMode = testMode;
    GameConfig::bgindex = -1;
}

TEST_F(BackgroundControlTest, SeriesColourAndTextShadeFollowTheWallpaper) {
    GameConfig::bgindex = -1;
    using Easy::Dev::Utils::ColorUtils;
    // Level 1 uses wallpaper 0 and level 51 uses wallpaper 6. The expected colours carry an alpha
    // of ff, unlike the six digits that WallpaperColorHex returns below.
    EXPECT_TRUE(
        ColorUtils::Same(BackgroundControl::ColorByLevel(1), ColorUtils::ParseHtml("06b22dff")));
    EXPECT_TRUE(
        ColorUtils::Same(BackgroundControl::ColorByLevel(51), ColorUtils::ParseHtml("ba4ef3ff")));
    EXPECT_TRUE(BackgroundControl::WallpaperHasDarkText(0));
    EXPECT_FALSE(BackgroundControl::WallpaperHasDarkText(7));
    // 69 is the highest wallpaper index, the last before the numbering wraps to 0.
    EXPECT_STREQ(BackgroundControl::WallpaperColorHex(69), "06cec2");

    // Level 71 is in chapter 7, whose wallpaper has light texts.
    PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, 71);
    EXPECT_FALSE(BackgroundControl::useBlackColor());
    PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, 1);
    // Level 1 is in chapter 0, whose wallpaper has dark texts, so the answer follows the stored
    // level.
    EXPECT_TRUE(BackgroundControl::useBlackColor());
}

TEST_F(BackgroundControlTest, BackgroundImageGetsTheWallpaperOfTheLastPlayedLevel) {
    GameConfig::bgindex = -1;
    auto* control = Make("Background")->AddComponent<BackgroundControl>();
    control->SetBackgrounImage();  // no image set in the scene: nothing to do
    auto* image = world().CreateUIObject("Wallpaper")->AddComponent<engine::ui::Image>();
    // Starts fully transparent, so the white checked below shows that the call resets the tint as
    // well as the sprite.
    image->color = engine::Color::clear();
    // The control refers to the image by object id, not by pointer.
    control->backgroundImage = image->gameObject()->id();
    // 51 + 6 * 20 = 171 is the first level of chapter 6 + 6 = 12.
    PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, 51 + 6 * 20);  // chapter 12
    control->SetBackgrounImage();
    EXPECT_EQ(image->spritePath(), "bg/wallpaper12");
    EXPECT_EQ(image->color, engine::Color::white());
    EXPECT_EQ(BackgroundControl::Instance, control);
}

// The language of the last run decides whether the found words survive.
class LanguageChangeTest : public BackgroundControlTest {
  protected:
    // Fills the keys that a change of language deletes, plus two more that must survive it.
    void FillProgress() {
        for (const char* key : kWordKeys)
            PlayerPrefs::SetString(key, "CAT");
        PlayerPrefs::SetString(GameData::WordBlockLevelLayoutKey, "layout");
        PlayerPrefs::SetString(GameData::unmatchLevelWordKey, "DOG");
    }
    // Both outcomes are checked over this list: an unchanged language keeps these keys and a
    // changed one deletes them. A key added to that deletion belongs here too.
    static constexpr const char* kWordKeys[] = {
        GameData::matchLevelWordKey, GameData::HintWordSaveKey, GameData::HintWordIndexSaveKey,
        GameData::bonusDictionaryWordKey};
};

TEST_F(LanguageChangeTest, SameLanguageKeepsTheFoundWords) {
    // The stored form is the stem without the underscore; us is what the fixture's language gives.
    PlayerPrefs::SetString(BackgroundControl::LAST_PLAY_LANGUAGE, "us");
    FillProgress();
    EXPECT_FALSE(BackgroundControl::RememberPlayLanguage());
    for (const char* key : kWordKeys)
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(LanguageChangeTest, ChangedLanguageDropsExactlyTheWordKeys) {
    PlayerPrefs::SetString(BackgroundControl::LAST_PLAY_LANGUAGE, "de");
    FillProgress();
    EXPECT_TRUE(BackgroundControl::RememberPlayLanguage());
    for (const char* key : kWordKeys)
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    // Neither the block layout nor the unmatched words are part of the deletion.
    EXPECT_TRUE(PlayerPrefs::HasKey(GameData::WordBlockLevelLayoutKey));
    EXPECT_TRUE(PlayerPrefs::HasKey(GameData::unmatchLevelWordKey));
    EXPECT_EQ(PlayerPrefs::GetString(BackgroundControl::LAST_PLAY_LANGUAGE), "us");
    // Run once: the second call finds the language remembered.
    FillProgress();
    EXPECT_FALSE(BackgroundControl::RememberPlayLanguage());
    // The words filled in again survive, because the first call has already stored us.
    EXPECT_TRUE(PlayerPrefs::HasKey(GameData::matchLevelWordKey));
}

TEST_F(LanguageChangeTest, FirstRunRemembersTheLanguage) {
    // No stored language counts as a change, so the very first run returns true as well.
    EXPECT_TRUE(BackgroundControl::RememberPlayLanguage());
    EXPECT_EQ(PlayerPrefs::GetString(BackgroundControl::LAST_PLAY_LANGUAGE), "us");
    // Read from the backend, which shows that the language is saved at once and not left in
    // memory.
    EXPECT_EQ(backend_->Saved().count(BackgroundControl::LAST_PLAY_LANGUAGE), 1u);
}

}  // namespace
