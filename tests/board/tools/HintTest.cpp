// The paid letter hint and the whole-word reveal on a real board.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ToolsFixture.h"
#include "board/marks/IWordSearchGrid.h"
#include "board/marks/LinesController.h"
#include "board/tools/BoardTools.h"
#include "board/tools/HintParticle.h"
#include "platform/engine/World.h"
#include "state/progress/GameData.h"

namespace board_test {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr double kLand = 0.5;  // every dot of these boards has landed by then

class HintTest : public ToolsFixture {
  protected:
    void SetUp() override {
        // The base set-up wires the tools and chooses the levels before play is entered. The words
        // are placed last, so every test starts from known paths and an empty sound list.
        ToolsFixture::SetUp();
        EnterPlay();
        PlaceThreeWords();
    }
};

TEST_F(HintTest, PriceChecksAtTheExactBalanceAndAtHalfPrice) {
    struct Row {
        const char* name;
        float balance;
        bool halfPrice;
        bool charged;
    };
    // The rows share one board, so their order matters: the half-price period started by the last
    // row stays on for the rest of the test. The charged rows both end at 0 coins, 60 - 60 and 30
    // - 30, while 59 coins are refused and kept.
    const Row rows[] = {
        {"exactly the price", kHintPrice, false, true},
        {"one coin short", kHintPrice - 1, false, false},
        {"half the price in a half-price period", kHintPrice / 2, true, true},
    };
    for (const Row& row : rows) {
        if (row.halfPrice) data->StartHalfPriceCountdown(600);
        data->SetCoinBalance(row.balance);
        // The counter keeps growing over the rows, so each row compares against its value before
        // the press.
        const int failedBefore = failedHints;
        ClearSounds();
        Hint();
        const float price = kHintPrice * data->HintCostMultiply();
        EXPECT_EQ(data->CoinBalance(), row.charged ? row.balance - price : row.balance) << row.name;
        EXPECT_EQ(failedHints - failedBefore, row.charged ? 0 : 1) << row.name;
        EXPECT_EQ(Sounds().empty(), !row.charged) << row.name;
        // Lets a paid dot land before the next row presses again.
        Advance(kLand);
    }
    // The whole-word price never halves.
    data->SetCoinBalance(kFanPrice / 2);
    // The half-price period is still running, so 50 coins would be enough if this price of 100
    // were halved too.
    Fan();
    EXPECT_EQ(failedFans, 1);
    EXPECT_EQ(data->CoinBalance(), kFanPrice / 2);
}

TEST_F(HintTest, TheBlockTurnsHintedWhenTheDotArrivesAndTheBoardIsSaved) {
    data->SetCoinBalance(200);
    Hint();
    EXPECT_EQ(usedHints, 1);
    EXPECT_THAT(Sounds(), ElementsAre("gamehint"));
    EXPECT_EQ(data->CoinBalance(), 200 - kHintPrice);
    // The coins and the sound go with the press, but the block's flag waits for the dot to land.
    EXPECT_THAT(Hinted(0), ElementsAre(false, false, false, false));
    Advance(kLand);
    EXPECT_THAT(Hinted(0), ElementsAre(true, false, false, false));
    EXPECT_EQ(BlockOf(0, 0)->backgroundColor(), WordBlocksLetterLayout::GetCurrentColor());
    const std::string saved = store().GetString(GameData::WordBlockLevelLayoutKey, "");
    // Saving again must give the same text, which shows that the landing had already stored the
    // hint.
    board->SaveLayout();
    EXPECT_EQ(store().GetString(GameData::WordBlockLevelLayoutKey, ""), saved);
    // The dot is gone a second after it landed.
    Advance(1.1);
    EXPECT_EQ(world().FindObjectOfType<HintParticle>(true), nullptr);
}

TEST_F(HintTest, ASecondPressDuringTheFlightRevealsTheNextBlock) {
    data->SetCoinBalance(200);
    Hint();
    // Block 0 is not flagged yet while its dot flies, so the choice must also take account of
    // hints on their way. Otherwise the second 60 coins would buy the same letter again.
    Hint();
    Advance(kLand);
    EXPECT_THAT(Hinted(0), ElementsAre(true, true, false, false));
    EXPECT_EQ(data->CoinBalance(), 200 - 2 * kHintPrice);
}

TEST_F(HintTest, HintsKeepToTheHintedWordBeforeALowerUntouchedOne) {
    data->SetCoinBalance(1000);
    // HORSE is word 2 and now has one hinted letter, so it goes before the untouched BEAR at index
    // 0.
    BlockOf(2, 0)->SetHintState(true);
    Hint();
    Advance(kLand);
    EXPECT_THAT(Hinted(2), ElementsAre(true, true, false, false, false));
    EXPECT_THAT(Hinted(0), ElementsAre(false, false, false, false));
}

TEST_F(HintTest, TheLastHiddenBlockCompletesTheWordLater) {
    data->SetCoinBalance(1000);
    int animStarts = 0;
    hub->onWordAnimPlaying.Add([&] { ++animStarts; });
    // Three of BEAR's four letters are hinted here, which leaves the fourth press to reveal the
    // last one.
    for (int i = 0; i < 3; ++i) {
        Hint();
        Advance(kLand);
    }
    Hint();
    EXPECT_FALSE(HintButtonOn());
    // Completion is delayed: the word is still unfound after 0.7 s and found by 0.9 s. The button
    // stays off for that whole time.
    Advance(0.7);
    EXPECT_THAT(Found(0), ElementsAre(false, false, false, false));
    EXPECT_FALSE(HintButtonOn());
    Advance(0.2);
    EXPECT_THAT(Found(0), ElementsAre(true, true, true, true));
    // A found block gives up its hinted flag, so the two states do not overlap.
    EXPECT_THAT(Hinted(0), ElementsAre(false, false, false, false));
    EXPECT_TRUE(HintButtonOn());
    EXPECT_THAT(words->matchedLevelWord, ElementsAre("BEAR"));
    EXPECT_THAT(Sounds(), Contains("game_word_right"));
    EXPECT_EQ(lines->ShownLines().size(), 1u);
    EXPECT_EQ(animStarts, 1);
    // BEAR took colour 0, and the next word will get colour 1.
    EXPECT_EQ(WordBlocksLetterLayout::colorIndex, 1);
    EXPECT_EQ(board->wordColorDic.at(0), 0);
    EXPECT_NE(store().GetString(GameData::WordBlockLevelLayoutKey, "").find("BEAR"),
              std::string::npos);
    // Only the four letters are paid for, 4 x 60 = 240, and the completion adds nothing.
    EXPECT_EQ(data->CoinBalance(), 1000 - 4 * kHintPrice);
}

TEST_F(HintTest, AFullyHintedUnfoundWordIsCompletedFreeByTheNextHint) {
    // The balance covers exactly one hint. The free completion of WOLF must leave it whole, so
    // that the later hint on BEAR can still be paid.
    data->SetCoinBalance(kHintPrice);
    for (WordBlocksLetter* block : WordBlocks(1))
        block->SetHintState(true);
    Hint();
    EXPECT_EQ(data->CoinBalance(), kHintPrice);
    Advance(1);
    EXPECT_THAT(Found(1), ElementsAre(true, true, true, true));
    EXPECT_THAT(words->matchedLevelWord, ElementsAre("WOLF"));
    // Hints then move on to the next word.
    Hint();
    Advance(kLand);
    EXPECT_THAT(Hinted(0), ElementsAre(true, false, false, false));
}

TEST_F(HintTest, ACompletionCutShortByANewLevelGivesTheButtonBack) {
    data->SetCoinBalance(1000);
    for (int i = 0; i < 3; ++i)
        BlockOf(0, i)->SetHintState(true);
    Hint();
    EXPECT_FALSE(HintButtonOn());
    // The new level starts before the delayed completion has run. Without this clean-up the button
    // would stay off and the completing state would carry over into the new level.
    board->GameInit();
    EXPECT_TRUE(HintButtonOn());
    EXPECT_FALSE(BoardTools::IsCompletingWord());
}

TEST_F(HintTest, WholeWordRevealsTheNextUnfoundWordAndChargesEachTime) {
    data->SetCoinBalance(1000);
    Fan();
    EXPECT_EQ(board->revealIndex, 0);
    EXPECT_TRUE(board->isWholeWordShow);
    EXPECT_EQ(store().GetInt(GameData::WordBlockWholeWordKey, -1), 0);
    EXPECT_EQ(data->CoinBalance(), 1000 - kFanPrice);
    // The word index and its saved key are set at the press, while the label stays empty until the
    // dot arrives.
    EXPECT_EQ(LabelText(), "");
    Advance(kLand);
    EXPECT_EQ(LabelText(), "BEAR");

    Fan();
    Advance(kLand);
    EXPECT_EQ(board->revealIndex, 1);
    EXPECT_EQ(LabelText(), "WOLF");
    // This press moves on to HORSE at index 2, the last word. All three words are still unfound,
    // so the next one can wrap around to BEAR.
    Fan();
    Fan();  // after the last word the search starts again at word 0
    EXPECT_EQ(board->revealIndex, 0);
    EXPECT_EQ(data->CoinBalance(), 1000 - 4 * kFanPrice);
}

TEST_F(HintTest, WholeWordFindsAnUnfoundWordBeforeTheLastShownOne) {
    data->SetCoinBalance(1000);
    DragWord(2);
    Advance(1);
    // HORSE is found by dragging and WOLF is marked found by hand below. The search from index 1
    // therefore passes 2, wraps around, and must stop at BEAR.
    board->revealIndex = 1;
    for (WordBlocksLetter* block : WordBlocks(1))
        block->isRightWord = true;
    Fan();
    EXPECT_EQ(board->revealIndex, 0);
    EXPECT_FALSE(log_->Contains(engine::LogLevel::Error, BoardTools::kNotFoundLog));
}

TEST_F(HintTest, WholeWordWithOneWordLeftAndItShownDoesNothing) {
    data->SetCoinBalance(1000);
    DragWord(0);
    Advance(1);
    DragWord(1);
    Advance(1);
    // With BEAR and WOLF found, this shows HORSE. The second press finds no other word to show, so
    // it must not charge.
    Fan();
    EXPECT_EQ(board->revealIndex, 2);
    const float balance = data->CoinBalance();
    Fan();
    EXPECT_EQ(data->CoinBalance(), balance);
    EXPECT_EQ(board->revealIndex, 2);
}

TEST_F(HintTest, AHintCompletingTheShownWordClearsTheLabelAndTheKey) {
    data->SetCoinBalance(1000);
    Fan();
    Advance(kLand);
    // BEAR has four letters, so the fourth hint completes the very word that the label shows.
    for (int i = 0; i < 4; ++i) {
        Hint();
        Advance(kLand);
    }
    Advance(1);
    EXPECT_FALSE(board->isWholeWordShow);
    EXPECT_FALSE(store().HasKey(GameData::WordBlockWholeWordKey));
    EXPECT_EQ(LabelText(), "");
}

TEST_F(HintTest, AutoSelectPicksTheFirstUnfoundWord) {
    DragWord(0);
    Advance(1);
    BoardTools::OnTestBtnClick(*board);
    EXPECT_THAT(picker->PickedText(), "WOLF");
    EXPECT_TRUE(board->wordAnimPlay);
    // The selection's animation blocks the board for less than 0.6 s.
    Advance(0.6);
    EXPECT_FALSE(board->wordAnimPlay);
}

TEST_F(HintTest, AutoSelectRightAfterAFoundWordIsNotIgnored) {
    DragWord(0);  // its found-word animation runs for 0.5 s
    // No time passes after the drag, so the selection arrives while that animation is still
    // running.
    BoardTools::OnTestBtnClick(*board);
    EXPECT_THAT(picker->PickedText(), "WOLF");
}

TEST_F(HintTest, AHintBoughtBeforeAShuffleMarksItsBlockOnTheNewPlace) {
    data->SetCoinBalance(200);
    WordBlocksLetter* target = BlockOf(0, 0);
    // A shuffle can leave the block in its old cell, so the loop below tries up to five times
    // until the cell differs.
    const LetterVertex* cellBefore = target->myLetterVertex;
    Hint();
    // A re-layout while the dot flies, as a wrong-path repair makes.
    for (int i = 0; i < 5 && target->myLetterVertex == cellBefore; ++i)
        board->Shuffle();
    ASSERT_FALSE(log_->Contains(engine::LogLevel::Error, "shuffle"));
    Advance(1);
    EXPECT_NE(target->myLetterVertex, cellBefore);
    EXPECT_TRUE(target->isHintWord);
    EXPECT_THAT(Hinted(0), ElementsAre(true, false, false, false));
    // The next hint goes to the next block, so nothing is paid twice.
    Hint();
    Advance(kLand);
    EXPECT_THAT(Hinted(0), ElementsAre(true, true, false, false));
    EXPECT_EQ(data->CoinBalance(), 200 - 2 * kHintPrice);
}

// The words are not placed by hand here, so the test asks which word was hinted instead of
// assuming one.
class HintRestartTest : public ToolsFixture {};

TEST_F(HintRestartTest, BoughtHintAndRevealSurviveARestart) {
    EnterPlay();
    data->SetCoinBalance(500);
    Hint();
    Advance(kLand);
    Fan();
    Advance(kLand);
    EXPECT_EQ(data->CoinBalance(), 500 - kHintPrice - kFanPrice);
    const int hintedWord = BoardTools::HasAnyHintLetter(*board);
    // A negative index means that no word has a hint, and the lookups below need a real one.
    ASSERT_GE(hintedWord, 0);
    const std::string hintedLetter = BlockOf(hintedWord, 0)->Letter();

    screens.ViewWillDisappear();
    RestartStore();
    gate->disableGesture = false;
    EnterPlay();
    // Brings back the word shown whole from its saved key; the coins must stay at 500 - 160 = 340.
    board->LoadRevalWholeWord();
    Frame();

    EXPECT_EQ(data->CoinBalance(), 500 - kHintPrice - kFanPrice);
    ASSERT_NE(BlockOf(hintedWord, 0), nullptr);
    EXPECT_TRUE(BlockOf(hintedWord, 0)->isHintWord);
    EXPECT_EQ(BlockOf(hintedWord, 0)->Letter(), hintedLetter);
    EXPECT_TRUE(board->isWholeWordShow);
    EXPECT_EQ(LabelText(), board->levelWords[board->revealIndex]);
    // The next hint goes on with the same word.
    Hint();
    Advance(kLand);
    EXPECT_TRUE(BlockOf(hintedWord, 1)->isHintWord);
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

TEST_F(HintTest, TheWordSearchHintFliesToTheFirstKeyThenMarksIt) {
    HintParticle::RegisterTemplate();
    // A word-search grid with one key, the first letter of OWL.
    struct OneKeyGrid : IWordSearchGrid {
        // Only OWL has a key in this grid. Any other word gets a null transform, which stands for
        // a word that cannot be found.
        engine::Transform* owl = nullptr;
        engine::Transform* GetLetter(int, int) override { return nullptr; }
        engine::Transform* FirstKeyOfWord(const std::string& word) override {
            return word == "OWL" ? owl : nullptr;
        }
        int EntryColorIndex(const std::string&) override { return -1; }
        void MarkFirstKeyHinted(const std::string&, int) override {}
        float KeySize() override { return 0; }
        std::optional<PutWay> FindBackWay(const std::string&) override { return std::nullopt; }
    } grid;
    grid.owl = Make("Key")->transform();
    grid.owl->SetPosition({300, 900, 0});
    world().Provide<IWordSearchGrid>(&grid);
    auto* dot =
        world().Instantiate(HintParticle::kTemplatePath, panel)->GetComponent<HintParticle>();
    dot->Hint({300, 100, 0}, "OWL");
    Advance(0.3);
    EXPECT_EQ(lines->HintLineOf("OWL"), nullptr);
    Advance(0.3);
    EXPECT_NE(lines->HintLineOf("OWL"), nullptr);

    auto* lost =
        world().Instantiate(HintParticle::kTemplatePath, panel)->GetComponent<HintParticle>();
    // EMU has no key to fly to, so its dot is gone after one frame, and the one still counted is
    // the dot sent to OWL.
    lost->Hint({300, 100, 0}, "EMU");
    Frame();
    EXPECT_EQ(world().FindObjectsOfType<HintParticle>().size(), 1u);
    // The grid is a local object, so the world must let go of its pointer before the test returns.
    world().Withdraw<IWordSearchGrid>(&grid);
}

}  // namespace
}  // namespace board_test
