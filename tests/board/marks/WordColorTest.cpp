/*
 * Checks how the colour index of each found word is recorded, saved and read back. AddColor
 * appends a word and its index to a static table, marks the index as used, and stores the table as
 * text such as PEAR,4;PLUM,0, which LoadColor later parses. The table, the used indexes and the
 * current colour are static state shared by the tests, so tests that load clear the table first to
 * see only what came from the store. Resetting a level's found words must undo all of it, the
 * rotation flag included.
 */
#include <gtest/gtest.h>

#include <string>

#include "MarksFixture.h"
#include "board/marks/LineColor.h"
#include "board/marks/LinesController.h"
#include "platform/store/PlayerPrefs.h"
#include "state/progress/GameData.h"

namespace marks_test {
namespace {

using engine::PlayerPrefs;

std::string SavedText() {
    // The fallback tells a missing key apart from a saved empty text.
    return PlayerPrefs::GetString(GameData::WordColorSaveKey, "<none>");
}

class WordColorTest : public MarksFixture {};

TEST_F(WordColorTest, RecordsInOrderAndKeepsTheFirstIndex) {
    LinesController::AddColor("PEAR", 4);
    LinesController::AddColor("PLUM", 0);
    EXPECT_EQ(SavedText(), "PEAR,4;PLUM,0");

    LinesController::AddColor("FIG", 11);
    EXPECT_EQ(SavedText(), "PEAR,4;PLUM,0;FIG,11");
    EXPECT_EQ(LineColor::UsingList, (std::vector<int>{4, 0, 11}));

    // The marker would be overwritten by any save, so its survival shows that a second AddColor
    // for PEAR writes nothing; index 9 is dropped and 4 stays.
    PlayerPrefs::SetString(GameData::WordColorSaveKey, "marker");
    LinesController::AddColor("PEAR", 9);
    EXPECT_EQ(SavedText(), "marker");
    EXPECT_EQ(*LinesController::FindWordColor("PEAR"), 4);
}

TEST_F(WordColorTest, ReplayedOlderLevelNeitherRecordsNorLoads) {
    PlayLevel(2, 3);
    PlayerPrefs::SetString(GameData::WordColorSaveKey, "PEAR,4");
    LinesController::AddColor("PLUM", 1);
    EXPECT_EQ(SavedText(), "PEAR,4");
    LinesController::LoadColor();
    EXPECT_TRUE(LinesController::WordColor.empty());
    EXPECT_TRUE(LineColor::UsingList.empty());
}

TEST_F(WordColorTest, LoadsTheSavedTableAndSkipsMalformedEntries) {
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, int>> loaded;
    };
    // BAD has no comma, x is no number, and 99 and -1 are out of range, yet the entries around
    // them still load. KIWI's 16 is the last valid index of the 17 colours. For a repeated word
    // the first entry wins.
    const Case cases[] = {
        {"", {}},
        {"PEAR,4;PLUM,0", {{"PEAR", 4}, {"PLUM", 0}}},
        {"PEAR,4;BAD;PLUM,x;FIG,99;LIME,-1;KIWI,16", {{"PEAR", 4}, {"KIWI", 16}}},
        {"PEAR,4;PEAR,7", {{"PEAR", 4}}},
    };
    for (const Case& c : cases) {
        LinesController::WordColor.clear();
        LineColor::UsingList.clear();
        PlayerPrefs::SetString(GameData::WordColorSaveKey, c.text);
        LinesController::LoadColor();
        EXPECT_EQ(LinesController::WordColor, c.loaded) << c.text;
        for (const auto& [word, index] : c.loaded) {
            EXPECT_NE(std::find(LineColor::UsingList.begin(), LineColor::UsingList.end(), index),
                      LineColor::UsingList.end())
                << c.text;
        }
    }
}

TEST_F(WordColorTest, ATableAboveTheListLimitIsCountedAndNotRead) {
    std::string text = "PEAR,4";
    // The count starts at 1 because the text already holds one entry, so this fills the limit
    // exactly. The parser counts repeated words too.
    for (size_t i = 1; i < GameData::kMaxSavedListEntries; ++i)
        text += ";PEAR,4";
    EXPECT_EQ(LinesController::ParseWordColors(text).size(), GameData::kMaxSavedListEntries);
    // One entry past the limit makes LoadColor refuse the whole table instead of cutting it short.
    PlayerPrefs::SetString(GameData::WordColorSaveKey, text + ";PLUM,1");
    LinesController::WordColor.clear();
    LinesController::LoadColor();
    EXPECT_TRUE(LinesController::WordColor.empty());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "hold more than 1000 entries"));
}

TEST_F(WordColorTest, SavedTableAndRotationAreReadWhenTheLinesStart) {
    PlayerPrefs::SetString(GameData::WordColorSaveKey, "PEAR,4");
    PlayerPrefs::SetInt(GameData::RotateSaveKey, 1);
    LinesController::WordColor.clear();
    Make("Lines2")->AddComponent<LinesController>();
    Frame();
    EXPECT_TRUE(LinesController::isRotated());
    EXPECT_EQ(LinesController::WordColor, (std::vector<std::pair<std::string, int>>{{"PEAR", 4}}));
}

TEST_F(WordColorTest, RotationFlagIsStoredAtOnce) {
    LinesController::SetIsRotated(true);
    EXPECT_EQ(PlayerPrefs::GetInt(GameData::RotateSaveKey), 1);
    lines->RearrangeLetter();
    EXPECT_FALSE(LinesController::isRotated());
    EXPECT_EQ(PlayerPrefs::GetInt(GameData::RotateSaveKey), 0);
}

TEST_F(WordColorTest, ClearingALevelsFoundWordsResetsColoursAndRotation) {
    LinesController::AddColor("PEAR", 4);
    LinesController::SetIsRotated(true);
    data->ResetMatchedWord();
    EXPECT_TRUE(LinesController::WordColor.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::WordColorSaveKey));
    EXPECT_FALSE(LinesController::isRotated());
    // The default of 5 shows that the reset stores a 0 and does not merely delete the key.
    EXPECT_EQ(PlayerPrefs::GetInt(GameData::RotateSaveKey, 5), 0);
    EXPECT_TRUE(LineColor::UsingList.empty());
    EXPECT_EQ(LineColor::IndexList.size(), 17u);
}

TEST_F(WordColorTest, ColourOfAWordDrawsOnceEitherWay) {
    LineColor::OnLevelInit();
    LinesController::AddColor("PEAR", 4);
    // A current colour other than PEAR's 4 proves that the answer comes from the table.
    LineColor::SetIndex(9);
    int index = -1;
    EXPECT_EQ(LinesController::GetColorNoAlpha("PEAR", index), LineColor::ColorArrayNoAlpha()[4]);
    EXPECT_EQ(index, 4);
    EXPECT_NE(LineColor::GetIndex(), 9);

    // Taken before the call, because GetColorNoAlpha moves the current colour on after using it.
    const int current = LineColor::GetIndex();
    EXPECT_EQ(LinesController::GetColorNoAlpha("PLUM", index),
              LineColor::ColorArrayNoAlpha()[current]);
    EXPECT_EQ(index, current);
    EXPECT_NE(LineColor::GetIndex(), current);

    EXPECT_EQ(LinesController::GetColor("PEAR"), LineColor::ColorArray()[4]);
    // An unrecorded word gets the current colour rather than failing.
    const int now = LineColor::GetIndex();
    EXPECT_EQ(LinesController::GetColor("LIME"), LineColor::ColorArray()[now]);
}

}  // namespace
}  // namespace marks_test
