// The first-play board on fixed cells and the tutorial's word-by-word gate.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/layout/LetterGraph.h"
#include "board/tutorial/GuideBoard.h"
#include "board/tutorial/GuideDrawingLayer.h"
#include "board/tutorial/GuideLayoutTable.h"
#include "platform/device/DeviceLanguage.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

namespace board_test {
namespace {

using Layout = GuideLayoutTable::Layout;
using Cell = GuideLayoutTable::Cell;

// The underscore after a language code makes no difference: "us_" and "us" both take L1. A prefix
// without a layout of its own, such as "xx_" or an empty one, falls back to L1 too.
TEST(GuideLayoutTableTest, PrefixesTakeTheirLayouts) {
    const struct {
        const char* prefix;
        Layout layout;
    } rows[] = {
        {"us_", Layout::L1}, {"us", Layout::L1},  {"fr_", Layout::L1}, {"xx_", Layout::L1},
        {"", Layout::L1},    {"th_", Layout::L2}, {"pl_", Layout::L3}, {"hu_", Layout::L4},
        {"es_", Layout::L5}, {"de_", Layout::L6}, {"ru", Layout::L6},  {"az_", Layout::L7},
        {"ar_", Layout::L8},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GuideLayoutTable::LayoutFor(row.prefix), row.layout) << row.prefix;
    }
}

// Index l is cast straight to Layout, so the rows of letters must stand in enum order with L1 as
// value 0. The size check is an assertion because the loops after it read those cells.
TEST(GuideLayoutTableTest, EveryLayoutHasTheLetterCountsOfItsLanguagesAndSideBySidePaths) {
    const std::vector<std::array<size_t, 3>> letters = {{4, 4, 5}, {4, 4, 4}, {4, 3, 4}, {5, 3, 5},
                                                        {4, 3, 5}, {5, 4, 5}, {4, 4, 7}, {4, 5, 6}};
    for (size_t l = 0; l < letters.size(); ++l) {
        const auto& cells = GuideLayoutTable::CellsOf(static_cast<Layout>(l));
        std::vector<Cell> all;
        for (size_t w = 0; w < 3; ++w) {
            ASSERT_EQ(cells[w].size(), letters[l][w]) << "L" << l + 1 << " word " << w;
            for (size_t k = 0; k < cells[w].size(); ++k) {
                EXPECT_LE(cells[w][k].column, 3);
                if (k == 0) continue;
                // Adds row and column distance between neighbouring letters. Moving from {2, 0} to
                // {3, 0} gives 1; a diagonal move would give 2 and a repeated cell 0, and a word
                // laid that way would not be a side-by-side path.
                const int step = std::abs(cells[w][k].row - cells[w][k - 1].row) +
                                 std::abs(cells[w][k].column - cells[w][k - 1].column);
                EXPECT_EQ(step, 1) << "L" << l + 1 << " word " << w << " letter " << k;
            }
            all.insert(all.end(), cells[w].begin(), cells[w].end());
        }
        // Compares every pair once, across all three words, because two words of one layout may
        // not share a cell either.
        for (size_t i = 0; i < all.size(); ++i) {
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_NE(all[i], all[j]) << "L" << l + 1;
        }
    }
    // The cell order is the reading order of the word, so the first Arabic letter belongs at
    // column 2 and the third at column 0.
    const auto& arabic = GuideLayoutTable::CellsFor("ar_");
    EXPECT_THAT(arabic[0], testing::ElementsAre(Cell{4, 2}, Cell{4, 1}, Cell{4, 0}, Cell{3, 0}));
}

class GuideBoardTest : public BoardFixture {
  protected:
    void UseLanguage(const std::string& system) { language_.Set(system); }
    engine::FakeDeviceLanguage language_{"English"};
    // The word index and letter on a cell ("" when empty).
    std::string LetterAt(int row, int column) const {
        // Only the letter is returned, and an empty cell gives an empty string, so a comparison
        // fails with a readable message instead of going through a null block.
        const WordBlocksLetter* block = BlockAt(row, column);
        return block ? block->Letter() : "";
    }
};

TEST_F(GuideBoardTest, TheFirstBoardOfEachLanguageSitsOnItsCells) {
    const struct {
        const char* language;
        const char* level;
    } rows[] = {{"English", "BEAR;WOLF;HORSE---Start"},
                {"French", "OURS;LOUP;CHIEN---Start"},
                {"Arabic", "ABCD;EFGHI;JKLMNO---Start"}};
    // Language and levels are set before EnterPlay in each round. Arabic has to stay the last row,
    // since the letter checks after the loop read the board that the final round leaves behind.
    for (const auto& row : rows) {
        UseLanguage(row.language);
        UseLevels({row.level});
        EnterPlay();
        ASSERT_TRUE(GuideBoard::UsesGuideLayout());
        ASSERT_TRUE(GuideBoard::GuideLayout(*board)) << row.language;
        // The expected cells are looked up through the current language prefix, so this also
        // covers the step from the device language to its layout.
        const auto& cells = GuideLayoutTable::CellsFor(BackgroundControl::GetLanguagePrefix());
        for (size_t w = 0; w < 3; ++w) {
            for (size_t k = 0; k < cells[w].size(); ++k) {
                const WordBlocksLetter* block = BlockAt(cells[w][k].row, cells[w][k].column);
                ASSERT_NE(block, nullptr) << row.language;
                EXPECT_EQ(block->myLetterVertex->belongIndex, static_cast<int>(w));
                EXPECT_EQ(block->myLetterVertex->wordIndex, static_cast<int>(k));
                // The block found by position must be the same object as the one found by word and
                // letter index.
                EXPECT_EQ(block, BlockOf(static_cast<int>(w), static_cast<int>(k)));
            }
        }
        // Counts active children that carry a letter. English and French need 4 + 4 + 5 = 13
        // blocks, Arabic 4 + 5 + 6 = 15, hence the extra 2; a surplus block left active would
        // raise the count.
        int shown = 0;
        for (engine::Transform* child : panel->children()) {
            if (child->gameObject()->activeSelf() &&
                child->gameObject()->GetComponent<WordBlocksLetter>()) {
                ++shown;
            }
        }
        EXPECT_EQ(shown, 13 + (std::string(row.language) == "Arabic" ? 2 : 0)) << row.language;
        EXPECT_EQ(GameData::Texts()->language_guide_first_word.value_or(""), board->levelWords[0]);
        EXPECT_EQ(GameData::Texts()->language_guide_third_word.value_or(""), board->levelWords[2]);
    }
    // Arabic: the first word runs right to left along row 4, then up.
    EXPECT_EQ(LetterAt(4, 2), "A");
    EXPECT_EQ(LetterAt(4, 0), "C");
    EXPECT_EQ(LetterAt(3, 0), "D");
}

// The four levels break the English 4, 4, 5 pattern in turn: too few words, too many words, a
// first word of five letters and one of three.
TEST_F(GuideBoardTest, ALevelThatDoesNotFitTheCellsIsRefusedUntouched) {
    UseLanguage("English");
    const char* badLevels[] = {"BEAR;WOLF---Two", "BEAR;WOLF;HORSE;CAT---Four",
                               "BEARS;WOLF;HORSE---Long", "BEA;WOLF;HORSE---Short"};
    for (const char* level : badLevels) {
        UseLevels({level});
        EnterPlay();
        // Read after EnterPlay, so that whatever entering play has stored is the baseline and only
        // a write by GuideLayout itself would show.
        const std::string before = store().GetString(GameData::WordBlockLevelLayoutKey, "");
        EXPECT_FALSE(GuideBoard::GuideLayout(*board)) << level;
        EXPECT_EQ(store().GetString(GameData::WordBlockLevelLayoutKey, ""), before) << level;
    }
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "tutorial board"));
}

// The board is never entered here: UsesGuideLayout has to follow the stored key at once, whatever
// levels are loaded.
TEST_F(GuideBoardTest, TheKeyOfTheFirstPlayGuideEndsTheTutorialBoard) {
    UseLanguage("English");
    UseLevels({"BEAR;WOLF;HORSE---Start", "CAKE;PIE;TART---Sweet"});
    EXPECT_TRUE(GuideBoard::UsesGuideLayout());
    store().SetInt(GameData::firstPlayLevel1Key, 1);
    EXPECT_FALSE(GuideBoard::UsesGuideLayout());
}

// The key alone decides; a later level met while it is absent (the tutorial
// never came up) that does not fit the cells is generated whole.
TEST_F(GuideBoardTest, WhileTheGuideKeyIsAbsentALevelThatDoesNotFitIsGenerated) {
    UseLanguage("English");
    // PIE has three letters where the second English word has four cells, so the fixed layout
    // refuses this level. EnterPlay must log that and still produce a full board.
    UseLevels({"BEAR;WOLF;HORSE---Start", "CAKE;PIE;TART---Sweet"}, 2);
    EXPECT_TRUE(GuideBoard::UsesGuideLayout());
    EnterPlay();
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "tutorial board"));
    // Stops the test before the loop indexes three words. Comparing block counts with size() works
    // because these words are plain ASCII, one byte per letter.
    ASSERT_EQ(board->levelWords.size(), 3u);
    for (int w = 0; w < 3; ++w)
        EXPECT_EQ(WordBlocks(w).size(), board->levelWords[w].size()) << board->levelWords[w];
}

TEST_F(GuideBoardTest, EachStepLetsOnlyItsWordBePickedAboveTheOverlay) {
    UseLanguage("English");
    UseLevels({"BEAR;WOLF;HORSE---Start"});
    EnterPlay();
    ASSERT_TRUE(GuideBoard::GuideLayout(*board));
    Frame();

    // GuideIndex is one ahead of the open word: after the first call it is 1 and word 0 can be
    // picked, after the second it is 2 and word 1 can.
    GuideBoard::EnableGuideWord(*board);
    EXPECT_EQ(board->GuideIndex, 1);
    for (int w = 0; w < 3; ++w) {
        for (const WordBlocksLetter* block : WordBlocks(w)) {
            EXPECT_EQ(block->DisGestureState, w != 0);
            EXPECT_EQ(GuideDrawingLayer::Has(block->gameObject()), w == 0);
        }
    }
    // A drag over a closed word must leave no match, otherwise the player could get ahead of the
    // tutorial.
    Drag(WordBlocks(1));
    EXPECT_TRUE(words->matchedLevelWord.empty());
    DragWord(0);
    Advance(1);
    EXPECT_THAT(words->matchedLevelWord, testing::ElementsAre("BEAR"));
    GuideBoard::DisableGuideWordLayer(*board, 0);
    Frame();
    EXPECT_FALSE(GuideDrawingLayer::Has(BlockOf(0, 0)->gameObject()));

    // HORSE is tried before WOLF to show that finishing the first step opens just the next word
    // and not the rest of the board.
    GuideBoard::EnableGuideWord(*board);
    EXPECT_EQ(board->GuideIndex, 2);
    DragWord(2);
    Advance(1);
    EXPECT_THAT(words->matchedLevelWord, testing::ElementsAre("BEAR"));
    DragWord(1);
    Advance(1);
    EXPECT_THAT(words->matchedLevelWord, testing::ElementsAre("BEAR", "WOLF"));
}

}  // namespace
}  // namespace board_test
