// The board survives leaving and restarting; damaged saves give a new board.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "BoardFixture.h"
#include "board/layout/LetterGraph.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace board_test {
namespace {

using Layout = std::map<std::pair<int, int>, std::pair<int, int>>;  // (word, letter) -> cell

// Saves a board by playing on it, restarts, and compares what comes back with what was there. The
// tests look at the result from two sides: through the blocks, colours and found words, and
// through the raw keys in the store. A save that fits the level must come back unchanged, while
// one that does not fit must give way to a fresh board that can be played to its end.
class SavedBoardTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        UseLevels({"BEAR;WOLF;HORSE---Animals", "CAKE;PIE;JAM---Sweet"});
    }

    // Maps each (word, letter) pair to the heightIndex and widthIndex of its cell, so two
    // snapshots are equal only when each letter sits on the same cell. Colours and found flags are
    // not part of it and need their own checks.
    Layout Snapshot() const {
        Layout layout;
        for (const auto& [word, blocks] : board->wordLayoutDic) {
            for (size_t k = 0; k < blocks.size(); ++k) {
                const LetterVertex* cell = blocks[k]->myLetterVertex;
                layout[{word, static_cast<int>(k)}] = {cell->heightIndex, cell->widthIndex};
            }
        }
        return layout;
    }

    // Leaves the play screen and comes back after a restart of the game.
    void Restart() {
        screens.ViewWillDisappear();
        RestartStore();
        gate->disableGesture = false;
        EnterPlay();
    }
};

TEST_F(SavedBoardTest, AFoundWordAndTheLayoutSurviveARestart) {
    EnterPlay();
    DragWord(1);
    Advance(1);
    const Layout before = Snapshot();
    const std::string saved = store().GetString(GameData::WordBlockLevelLayoutKey, "");

    Restart();

    EXPECT_EQ(Snapshot(), before);
    // Loading must leave the save as it was, character for character, even if the board is written
    // again on the way.
    EXPECT_EQ(store().GetString(GameData::WordBlockLevelLayoutKey, ""), saved);
    // WOLF was the first word found, so it took colour slot 0 and the next free slot is 1. The
    // dictionary therefore maps word 1 to slot 0.
    EXPECT_EQ(WordBlocksLetterLayout::colorIndex, 1);
    EXPECT_EQ(board->wordColorDic, (std::map<int, int>{{1, 0}}));
    for (WordBlocksLetter* block : WordBlocks(1)) {
        EXPECT_TRUE(block->isRightWord);
        EXPECT_EQ(block->backgroundColor(), WordBlocksLetterLayout::GetLetterCorlorByIndex(0));
    }
    for (WordBlocksLetter* block : WordBlocks(0))
        EXPECT_FALSE(block->isRightWord);
    EXPECT_THAT(words->matchedLevelWord, ::testing::ElementsAre("WOLF"));
    // The rest of the level can still be played.
    DragWord(0);
    DragWord(2);
    EXPECT_TRUE(words->levelCompleted());
}

// Each case starts from a good save with WOLF found, changes one key and restarts. All of them
// must log an error, forget the found word and give a new board. Only the whole-word key differs:
// it is deleted along with another level's board, but kept when the board text still belongs to
// the level in play.
TEST_F(SavedBoardTest, DamagedOrMismatchedSavesGiveANewBoardAndClearTheOldKeys) {
    struct Case {
        const char* name;
        std::function<void(engine::SettingsStore&)> damage;
        bool sameLevel;  // the paid whole-word reveal belongs to this level and stays
    };
    const Case cases[] = {
        {"another level's board",
         [](engine::SettingsStore& s) {
             // CAKE and PIE are words of the second level, while the first one is in play.
             s.SetString(GameData::WordBlockLevelLayoutKey, "CAKE,0,0 0 0 0;PIE,1,0 0 1 0;2");
         },
         false},
        {"no colour slot",
         [](engine::SettingsStore& s) {
             std::string text = s.GetString(GameData::WordBlockLevelLayoutKey, "");
             // Cuts behind the last semicolon, so a text that ended in ";1" now ends in ";" and
             // the colour slot is empty.
             s.SetString(GameData::WordBlockLevelLayoutKey, text.substr(0, text.rfind(';') + 1));
         },
         true},
        {"found on the board but not on record",
         [](engine::SettingsStore& s) { s.DeleteKey(GameData::matchLevelWordKey); }, true},
        {"unreadable colour order",
         [](engine::SettingsStore& s) { s.SetString(GameData::WordBlockColorKey, "1,x"); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture. Emptying the store first and then rereading the level and
        // the found words keeps one case from leaking into the next.
        store().DeleteAll();
        holder->RestorePlayingLevel();
        words->ResetLevel();
        gate->disableGesture = false;
        EnterPlay();
        DragWord(1);
        Advance(1);
        // The value is an index into the level's words, here 2 for HORSE. It is written after the
        // board was made, so that it is present when the restart judges the save.
        store().SetInt(GameData::WordBlockWholeWordKey, 2);
        c.damage(store());
        // The error expected below must come from the restart, not from the play before it.
        log_->Clear();

        Restart();

        EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "WordBlocksLetterLayout"));
        // In three of the cases the record of WOLF itself is undamaged, yet it has to go too: the
        // new board shows no found blocks, and the record must agree with it.
        EXPECT_TRUE(words->matchedLevelWord.empty());
        EXPECT_EQ(words->unMatchedLevelWord.size(), 3u);
        EXPECT_FALSE(store().HasKey(GameData::WordBlockColorKey));
        EXPECT_EQ(store().HasKey(GameData::WordBlockWholeWordKey), c.sameLevel);
        EXPECT_EQ(board->wordLayoutDic.Count(), 3u);
        for (const auto& [word, blocks] : board->wordLayoutDic) {
            for (WordBlocksLetter* block : blocks)
                EXPECT_FALSE(block->isRightWord);
        }
        // This is a static member, so it would still hold 1 from the lost WOLF if making the new
        // board did not set it back.
        EXPECT_EQ(WordBlocksLetterLayout::colorIndex, 0);
        // The new board is saved and playable.
        EXPECT_TRUE(store().HasKey(GameData::WordBlockLevelLayoutKey));
        for (int word = 0; word < 3; ++word)
            DragWord(word);
        EXPECT_TRUE(words->levelCompleted());
    }
}

TEST_F(SavedBoardTest, NewRatioDiscardsTheSavedBoardOncePastTheFirstLevel) {
    data->SetUnlockLevel(2);
    holder->RestorePlayingLevel();
    words->ResetLevel();
    EnterPlay();
    const std::string first = store().GetString(GameData::WordBlockLevelLayoutKey, "");
    // The first entry past level 1 finds no flag in the store and leaves it at 1. With the flag
    // set, the restart below must bring back the same board text.
    EXPECT_EQ(store().GetInt(GameData::newRatioKey, 0), 1);
    Restart();
    EXPECT_EQ(store().GetString(GameData::WordBlockLevelLayoutKey, ""), first);
}

TEST_F(SavedBoardTest, TheOneTimeLayoutChangeKeepsTheWordRevealedWhole) {
    data->SetUnlockLevel(2);
    // With the flag already set, the first entry makes an ordinary save. Deleting it further down
    // is what makes the restart go through the one-time change.
    store().SetInt(GameData::newRatioKey, 1);
    holder->RestorePlayingLevel();
    words->ResetLevel();
    EnterPlay();
    store().SetInt(GameData::WordBlockWholeWordKey, 1);
    store().DeleteKey(GameData::newRatioKey);

    Restart();

    EXPECT_EQ(store().GetInt(GameData::newRatioKey, 0), 1);
    EXPECT_EQ(store().GetInt(GameData::WordBlockWholeWordKey, -1), 1);
    // Index 1 in the second level's list CAKE, PIE, JAM is PIE, so the word is still the same one
    // although the board was laid out anew.
    board->LoadRevalWholeWord();
    EXPECT_TRUE(board->isWholeWordShow);
    EXPECT_EQ(board->GetRevealWord(), "PIE");
}

// Builds on the plain fixture because it supplies its own level, cells and save text and calls
// LoadLayout directly, without a round of play before it.
class SavedExampleTest : public BoardFixture {};

TEST_F(SavedExampleTest, RestoresTheExampleWithItsSlotsAndAHintedBlock) {
    UseLevels({"CAT;DOG---Test"});
    PlaceWords(3, 3, {{{0, 0}, {0, 1}, {1, 1}}, {{2, 0}, {2, 1}, {2, 2}}});
    // A word is written as its text, its index and then its blocks, each as found flag, hint flag,
    // row and column. The first block of CAT, "0 1 0 0", is thus not found, hinted and at row 0,
    // column 0. The last field is the next colour slot.
    store().SetString(GameData::WordBlockLevelLayoutKey,
                      "CAT,0,0 1 0 0,0 0 0 1,0 0 1 1;DOG,1,1 0 2 0,1 0 2 1,1 0 2 2;1");
    // Lists word indices in the order they were found: DOG, index 1, comes first and so wears
    // colour 0.
    store().SetString(GameData::WordBlockColorKey, "1");
    store().SetString(GameData::matchLevelWordKey, "DOG");
    words->ResetLevel();

    ASSERT_TRUE(board->LoadLayout());

    EXPECT_EQ(WordBlocksLetterLayout::colorIndex, 1);
    for (WordBlocksLetter* block : WordBlocks(1)) {
        EXPECT_TRUE(block->isRightWord);
        EXPECT_EQ(block->backgroundColor(), WordBlocksLetterLayout::GetLetterCorlorByIndex(0));
    }
    WordBlocksLetter* hinted = BlockOf(0, 0);
    EXPECT_TRUE(hinted->isHintWord);
    // A hinted block already shows the colour its word would take next, slot 1, with a white
    // letter, while the other letters of CAT keep the default look.
    EXPECT_EQ(hinted->backgroundColor(), WordBlocksLetterLayout::GetLetterCorlorByIndex(1));
    EXPECT_EQ(hinted->letterColor(), engine::Color::white());
    EXPECT_EQ(BlockOf(0, 1)->letterColor(), WordBlocksLetter::defaultColor);
    EXPECT_EQ(BlockOf(0, 2)->Letter(), "T");
    // The lookup by cell and the lookup by word must lead to the same block object.
    EXPECT_EQ(BlockAt(1, 1), BlockOf(0, 2));
}

}  // namespace
}  // namespace board_test
