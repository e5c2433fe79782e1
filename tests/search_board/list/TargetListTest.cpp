/*
 * Tests the list of words to find: which row each word goes to, how large the list is drawn, and
 * how found words look. A level reaches the list in one of two ways, through the real grid by
 * entering play, or through a hand-filled placement map when the test cannot depend on what the
 * grid manages to place. The rows are then read from the list's entries and their row numbers, two
 * sequences that share one index.
 */
#include "search_board/list/LetterGridLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/verdict/MatchedWordHandler.h"
#include "platform/text/Graphemes.h"
#include "platform/ui/Text.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/list/GamePuzzleWord.h"
#include "search_board/support/SearchFixture.h"
#include "state/data/LevelData.h"
#include "state/progress/GameInfoHolder.h"
#include "toolkit/views/Style.h"

namespace search_test {
namespace {

using Words = std::vector<std::string>;

// Both ways of loading put the tested line second, after a small first level, and play level 2.
class TargetListTest : public SearchFixture {
  protected:
    void Play(const std::string& line) {
        UseLevels({"CAT;DOG---Pets", line}, 2);
        EnterPlay();
    }
    // The list of a level as if the grid had placed every one of its words.
    void ListAllWords(const std::string& line) {
        UseLevels({"CAT;DOG---Pets", line}, 2);
        // Play is not entered here, so the grid does not run and the map filled below is the one
        // the list sees.
        const WordLevel& level = *GameInfoHolder::Instance->currentLevel();
        WayMap& placed = LetterLayout::Of(world()).BackWays;
        placed.Clear();
        // All words get the same cell and direction, since the list needs a word to be present in
        // the map and not where it lies.
        for (const std::string& word : level.puzzleItems.ToVector())
            placed.Add(word, PutWay(word, 0, 0, 1, 0));
        parts.list->SetSubviewLayout(level);
    }
    // Gives the row of each asked word in the order asked, or -1 for a word that is not in the
    // list, so a missing word fails the comparison instead of reading out of range.
    std::vector<int> RowsOf(const Words& listed) const {
        std::vector<int> rows;
        for (const std::string& word : listed) {
            const auto& entries = parts.list->LevelPuzzle_CellDictionary;
            auto it = std::find_if(entries.begin(), entries.end(),
                                   [&](const auto& e) { return e.first == word; });
            rows.push_back(
                it == entries.end()
                    ? -1
                    : parts.list->rowsOfEntries()[static_cast<size_t>(it - entries.begin())]);
        }
        return rows;
    }
};

TEST_F(TargetListTest, ShortListsGoInReadingOrderFiveWordsARow) {
    Play("AB;CD;EF;GH;IJ;KL---Pairs");
    // Five words fill row 0 and the sixth opens row 1, which is why container 1 is active below
    // and container 2 is not.
    EXPECT_EQ(RowsOf({"AB", "CD", "EF", "GH", "IJ", "KL"}), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(parts.list->TitleText->text, "Pairs");
    EXPECT_TRUE(parts.list->containerTransform[1]->gameObject()->activeSelf());
    EXPECT_FALSE(parts.list->containerTransform[2]->gameObject()->activeSelf());
    GamePuzzleWord* entry = parts.list->EntryOf("AB");
    ASSERT_NE(entry, nullptr);
    // An entry is as wide as its text plus 50, at a fixed height.
    EXPECT_FLOAT_EQ(entry->transform()->sizeDelta().x, entry->WordText->preferredWidth() + 50);
    EXPECT_FLOAT_EQ(entry->transform()->sizeDelta().y, 80);
}

TEST_F(TargetListTest, LongListsFillThreeBalancedRowsAndScaleDown) {
    // These seven words have 62 letters in all, enough for the balanced rows.
    ListAllWords("ANTELOPE;BUTTERFLY;ZEBRAFINCH;TORTOISE;CROCODILE;ALLIGATOR;PORCUPINE---Big");
    const WayMap& placed = LetterLayout::Of(world()).BackWays;
    Words listed;
    int letters = 0;
    for (const auto& [word, entry] : parts.list->LevelPuzzle_CellDictionary) {
        listed.push_back(word);
        letters += static_cast<int>(engine::Graphemes::Count(word));
        EXPECT_NE(placed.Find(word), nullptr);
    }
    ASSERT_GE(letters, 50) << "the grid placed too few words for the balanced rows";
    // Longest first: the 10-letter word to row 1, the next to row 0, the third to row 2.
    EXPECT_EQ(listed.front(), "ZEBRAFINCH");
    // Four words have nine letters. BUTTERFLY comes first among them in the level's line, though
    // ALLIGATOR would by alphabet.
    EXPECT_EQ(listed[1], "BUTTERFLY");
    EXPECT_EQ(RowsOf({listed[0], listed[1], listed[2]}), (std::vector<int>{1, 0, 2}));
    // The rows' widths (letters and one separator per word) set the scale.
    int widths[3] = {0, 0, 0};
    for (size_t i = 0; i < listed.size(); ++i) {
        // Each word counts one more than its letters, so ZEBRAFINCH adds 11 to its row.
        widths[parts.list->rowsOfEntries()[i]] +=
            static_cast<int>(engine::Graphemes::Count(listed[i])) + 1;
    }
    const int widest = *std::max_element(widths, widths + 3);
    // A widest row of 30 gives 1 - 0.5 x 0.2 = 0.9, while 25 or less stays at full size.
    const float scale = std::min(1.0f, 1.0f - 0.5f * (widest / 25.0f - 1.0f));
    EXPECT_FLOAT_EQ(parts.list->GroupRoot->localScale().x, scale);
    // The level's own word list keeps the file's order.
    const std::vector<std::string> fileOrder = {"ANTELOPE",  "BUTTERFLY", "ZEBRAFINCH", "TORTOISE",
                                                "CROCODILE", "ALLIGATOR", "PORCUPINE"};
    // Sorting by length must not touch the level itself, neither the one in play nor the one in
    // the loaded levels, where index 1 is level 2.
    EXPECT_EQ(GameInfoHolder::Instance->currentLevel()->puzzleItems, fileOrder);
    EXPECT_EQ(LevelData::Instance->allLevelsData[1].puzzleItems, fileOrder);
}

TEST_F(TargetListTest, MoreRowsThanTheSceneHoldsGoInTheLastRow) {
    ListAllWords("AB;CD;EF;GH;IJ;KL;MN;OP;QR;ST;UV;WX;YZ;BA;DC;FE---Many");
    const std::vector<int>& rows = parts.list->rowsOfEntries();
    // At five words a row the sixteenth would open a fourth row, index 3. The scene has rows 0 to
    // 2, so it joins row 2 and a message is logged.
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows.back(), 2);
    EXPECT_EQ(*std::max_element(rows.begin(), rows.end()), 2);
    EXPECT_TRUE(log_->Contains("goes in the last row"));
}

TEST_F(TargetListTest, FoundWordsAreGreyAndAWordFoundAgainShakes) {
    Play("BEAR;WOLF;HORSE---Animals");
    DrawWord("WOLF");
    Advance(1.2);
    GamePuzzleWord* wolf = parts.list->EntryOf("WOLF");
    EXPECT_TRUE(wolf->isReveal);
    EXPECT_EQ(wolf->WordText->color, style::palette::kMuted);
    // The word is already found, so this drag only makes its entry shake.
    DrawWord("WOLF");
    EXPECT_TRUE(wolf->shakeAnimationObject->activeSelf());
    // Reopening shows the found word grey at once.
    EnterPlay();
    // EnterPlay does not reset the found words, as UseLevels would, so WOLF is still known. No
    // time is advanced, which shows that the grey comes without waiting for a flight.
    EXPECT_TRUE(parts.list->EntryOf("WOLF")->isReveal);
    EXPECT_FALSE(parts.list->EntryOf("BEAR")->isReveal);
}

}  // namespace
}  // namespace search_test
