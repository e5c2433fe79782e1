// Found words, wrong paths, the shuffle and the colour slots.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/blocks/IBlockAnimations.h"
#include "board/blocks/SavedBoardText.h"
#include "board/tools/BoardTools.h"
#include "board/layout/LetterGraph.h"
#include "state/config/GameConfig.h"
#include "state/data/LevelData.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace board_test {
namespace {

using ::testing::ElementsAre;

// Records the success and shake looks; the joints stay the board's own.
struct RecordingAnimations : IBlockAnimations {
    // The board's own implementation, which receives the calls that are passed on. It must be set
    // before the recorder is provided to the world.
    IBlockAnimations* board = nullptr;
    std::vector<WordBlocksLetter*>* success = nullptr;
    std::vector<WordBlocksLetter*>* shaken = nullptr;

    void ClearAnchor(WordBlocksLetter& b) override { board->ClearAnchor(b); }
    void ResetRect(WordBlocksLetter& b, bool fade) override { board->ResetRect(b, fade); }
    // Recorded and not passed on, so neither look plays in these tests; the lists show which
    // blocks were asked to play it, in order.
    void SuccessAnim(WordBlocksLetter& b) override { success->push_back(&b); }
    void ShakeAnim(WordBlocksLetter& b) override { shaken->push_back(&b); }
    void OnSuccessAnimOver2(WordBlocksLetter& b) override { board->OnSuccessAnimOver2(b); }
};

class FoundWordTest : public BoardFixture {
  protected:
    // Puts the recorder in place of the board's animations after the scene is built. Tests still
    // have to load a level themselves.
    void SetUp() override {
        BoardFixture::SetUp();
        // Fetched before the recorder is provided. Looked up afterwards, it could be the recorder
        // itself, which would then forward each call to itself without end.
        animations_.board = world().Find<IBlockAnimations>();
        ASSERT_NE(animations_.board, nullptr);
        animations_.success = &success;
        animations_.shaken = &shaken;
        world().Provide<IBlockAnimations>(&animations_);
    }
    RecordingAnimations animations_;

    // Every block sits on the place of its cell and the cells spell the words.
    void ExpectBoardInPlace() {
        // Checks the links in both directions, from block to cell and back, then the word and
        // letter numbers on the cell, and last the position. A shuffle that moved the view but not
        // the map, or the reverse, fails here. The position is compared exactly, so a block still
        // on its way fails too; call this only once the move has ended.
        for (const auto& [word, blocks] : board->wordLayoutDic) {
            for (size_t k = 0; k < blocks.size(); ++k) {
                LetterVertex* cell = blocks[k]->myLetterVertex;
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->myWordBlockLetter, blocks[k]);
                EXPECT_EQ(cell->belongIndex, word);
                EXPECT_EQ(cell->wordIndex, static_cast<int>(k));
                const engine::Vector2 place =
                    WordBlocksLetterLayout::BlockPosition(cell->heightIndex, cell->widthIndex);
                EXPECT_EQ(blocks[k]->curPos, place);
                EXPECT_EQ(blocks[k]->transform()->anchoredPosition(), place);
                // Consecutive letters of a word must lie on connected cells, or the word could not
                // be dragged.
                if (k > 0) {
                    EXPECT_TRUE(blocks[k - 1]->myLetterVertex->connectedVertex.Contains(cell));
                }
            }
        }
    }

    std::vector<WordBlocksLetter*> success;
    std::vector<WordBlocksLetter*> shaken;
};

TEST_F(FoundWordTest, ARightPathMarksThePickedBlocksAndKeepsTheBoard) {
    UseLevels({"HORSE;BEAR---Test"});
    PlaceWords(2, 5, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}});
    // The last block of BEAR serves as a marker: if a right path laid the board out anew, it would
    // probably move.
    const engine::Vector2 before = BlockAt(1, 3)->transform()->anchoredPosition();

    DragWord(0);
    DragWord(1);
    // Read before any time passes, so the colours are stored as the words are found and not after
    // the animation. Word 0 took slot 0 and word 1 slot 1.
    EXPECT_EQ(store().GetString(GameData::WordBlockColorKey, ""), "0,1");
    Advance(1);

    // Holds one block for each found word, the one at length / 2: 5 / 2 = 2 is the R of HORSE, 4 /
    // 2 = 2 the A of BEAR.
    EXPECT_THAT(board->lineRectStack,
                ElementsAre(BlockAt(0, 2)->gameObject()->id(), BlockAt(1, 2)->gameObject()->id()));
    // Five blocks of HORSE and four of BEAR, each asked for its success look once.
    EXPECT_EQ(success.size(), 9u);
    EXPECT_TRUE(shaken.empty());
    EXPECT_EQ(BlockAt(1, 3)->transform()->anchoredPosition(), before);
    EXPECT_EQ(board->wordColorDic, (std::map<int, int>{{0, 0}, {1, 1}}));
    EXPECT_EQ(BlockAt(0, 0)->backgroundColor(), WordBlocksLetterLayout::GetLetterCorlorByIndex(0));
    EXPECT_EQ(BlockAt(1, 0)->backgroundColor(), WordBlocksLetterLayout::GetLetterCorlorByIndex(1));
}

TEST_F(FoundWordTest, AWrongPathCountsTheWordAndLaysTheBoardOutAnew) {
    UseLevels({"CAT;AXE---Test"});
    // CAT: C(0,0) A(1,0) T(1,1); AXE: A(0,1) X(0,2) E(1,2).
    PlaceWords(2, 3, {{{0, 0}, {1, 0}, {1, 1}}, {{0, 1}, {0, 2}, {1, 2}}});
    WordBlocksLetter* c = BlockOf(0, 0);
    WordBlocksLetter* ownA = BlockOf(0, 1);
    WordBlocksLetter* t = BlockOf(0, 2);
    WordBlocksLetter* otherA = BlockOf(1, 0);
    int animStops = 0;
    hub->onWordAnimStop.Add([&] { ++animStops; });

    // C (0,0), A (0,1), T (1,1) are neighbours and spell CAT, but the A belongs to AXE. The text
    // is right while the path is not.
    Drag({c, otherA, t});

    EXPECT_THAT(words->matchedLevelWord, ElementsAre("CAT"));
    // The word's own three blocks are marked and coloured, including its A, which the drag never
    // touched.
    for (WordBlocksLetter* block : {c, ownA, t}) {
        EXPECT_TRUE(block->isRightWord);
        EXPECT_EQ(block->backgroundColor(), WordBlocksLetterLayout::GetLetterCorlorByIndex(0));
    }
    // Only the dragged blocks get a look: the two that belong to CAT succeed, and the borrowed A
    // shakes and stays free for AXE.
    EXPECT_THAT(success, ::testing::UnorderedElementsAre(c, t));
    EXPECT_THAT(shaken, ElementsAre(otherA));
    EXPECT_FALSE(otherA->isRightWord);
    EXPECT_FALSE(otherA->coloredBackground);
    // The middle block is taken from the word and not from the path: 3 / 2 = 1 gives CAT's own A.
    EXPECT_THAT(board->lineRectStack, ElementsAre(ownA->gameObject()->id()));
    EXPECT_FALSE(log_->Contains(engine::LogLevel::Error, "shuffle"));
    // Time for the new layout to finish its move; before that the blocks are not on their places.
    Advance(0.6);
    ExpectBoardInPlace();
    EXPECT_EQ(animStops, 1);
}

TEST_F(FoundWordTest, AWrongPathLeavesNoFoundBlockHinted) {
    UseLevels({"CAT;AXE---Test"});
    PlaceWords(2, 3, {{{0, 0}, {1, 0}, {1, 1}}, {{0, 1}, {0, 2}, {1, 2}}});
    WordBlocksLetter* ownA = BlockOf(0, 1);
    ownA->SetHintState(true);  // a hint revealed CAT's own A; the drag takes AXE's A

    Drag({BlockOf(0, 0), BlockOf(1, 0), BlockOf(0, 2)});

    EXPECT_TRUE(ownA->isRightWord);
    EXPECT_FALSE(ownA->isHintWord);
    // -1 stands for no hinted letter on the board.
    EXPECT_EQ(BoardTools::HasAnyHintLetter(*board), -1);
    // The stored layout is parsed back with the same words and the 2 x 3 size, since a found block
    // saved as hinted would return with the next load even if the board in memory were right.
    const std::optional<SavedBoard> saved =
        SavedBoardText::Parse(store().GetString(GameData::WordBlockLevelLayoutKey, ""),
                              board->levelWords, 2, 3);
    ASSERT_TRUE(saved.has_value());
    for (const SavedWord& word : saved->words) {
        for (const SavedBlock& block : word.blocks) {
            EXPECT_FALSE(block.found && block.hinted) << word.word;
        }
    }
}

class ShuffleTest : public FoundWordTest {
  protected:
    // Uses a real level start instead of a layout by hand, so the shuffles work on a board the
    // generator made. The price is fixed at 30 coins, which the sums in the tests rest on.
    void SetUp() override {
        FoundWordTest::SetUp();
        config = Make("Config")->AddComponent<GameConfig>();
        config->ShuffleCoins = 30;
        // Raised when the coins do not cover the price.
        hub->OnFailToShuffle.Add([this] { ++failed; });
        UseLevels({"BEAR;WOLF;HORSE---Animals"});
        EnterPlay();
        ClearSounds();
    }

    GameConfig* config = nullptr;
    int failed = 0;
};

// 200 - 30 = 170 for the first shuffle. The second comes after 0.5 s, inside the lock, and costs
// nothing; the third comes after 1.1 s and brings 170 to 140.
TEST_F(ShuffleTest, APaidShuffleChargesOnceAndLocksForOneSecond) {
    data->SetCoinBalance(200);
    screens.Shuffle();
    EXPECT_EQ(data->CoinBalance(), 170);
    EXPECT_THAT(Sounds(), ElementsAre("refresh"));
    Advance(0.5);
    screens.Shuffle();
    EXPECT_EQ(data->CoinBalance(), 170);
    Advance(0.6);
    screens.Shuffle();
    EXPECT_EQ(data->CoinBalance(), 140);
    // A request refused by the lock is not a failure: it must not be reported as a lack of coins.
    EXPECT_EQ(failed, 0);
    Advance(1);
    ExpectBoardInPlace();
}

// 40 - 30 leaves 10, too little for a second shuffle. The failure is reported while the first is
// still moving, so the coins are checked before the lock.
TEST_F(ShuffleTest, WithoutEnoughCoinsTheShopOpensEvenDuringAShuffle) {
    data->SetCoinBalance(40);
    screens.Shuffle();
    ASSERT_TRUE(board->isShuffleAnimPlaying);
    screens.Shuffle();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(data->CoinBalance(), 10);
}

TEST_F(ShuffleTest, ASecondShuffleDuringTheMoveLeavesEveryBlockInPlace) {
    data->SetCoinBalance(200);
    screens.Shuffle();
    // The next two shuffles start 0.2 s and 0.3 s after the one before, so moves that are under
    // way have to give way to the newest layout.
    Advance(0.2);
    board->Shuffle();  // as a wrong path does, without the lock
    Advance(0.3);
    board->Shuffle();
    Advance(1);
    ExpectBoardInPlace();
    // The saved text must fit the final board as well: parsing it with the current words and size
    // has to succeed.
    const std::string saved = store().GetString(GameData::WordBlockLevelLayoutKey, "");
    EXPECT_TRUE(SavedBoardText::Parse(saved, board->levelWords, WordBlocksLetterLayout::curHeight,
                                      WordBlocksLetterLayout::curWidth)
                    .has_value());
}

TEST_F(ShuffleTest, FoundWordsStayFoundThroughAShuffle) {
    // Word 2 is HORSE, the third of the level.
    DragWord(2);
    Advance(1);
    screens.Shuffle();
    Advance(1);
    for (WordBlocksLetter* block : WordBlocks(2))
        EXPECT_TRUE(block->isRightWord);
    ExpectBoardInPlace();
    // The words not yet found must still be playable in their new places, so that the level can be
    // completed.
    DragWord(0);
    DragWord(1);
    EXPECT_TRUE(words->levelCompleted());
}

TEST(ColorSlotTest, GradientsRunFromBeginToEnd) {
    const GradientColor slot({0, 0, 0, 1}, {1, 1, 1, 1});
    EXPECT_EQ(slot.GetPlayColor(1, 5), (engine::Color{0, 0, 0, 1}));
    // Letters count from 1, so the share of the way is (3 - 1) / (5 - 1) = 0.5.
    EXPECT_EQ(slot.GetPlayColor(3, 5), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(slot.GetPlayColor(5, 5), (engine::Color{1, 1, 1, 1}));
    // A single letter has no span to divide by, (1 - 1) / (1 - 1), and takes the begin colour.
    EXPECT_EQ(slot.GetPlayColor(1, 1), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(slot.GetSuccessColor(), (engine::Color{0, 0, 0, 1}));
}

// Slots run from 0 to 16. The index points at the next slot to use, so the slot of the word just
// found is one behind it: index 16 gives 15, and index 0 wraps back to 16.
TEST(ColorSlotTest, SlotsCycleThroughSeventeen) {
    WordBlocksLetterLayout::colorIndex = 15;
    WordBlocksLetterLayout::AddColorIndex();
    EXPECT_EQ(WordBlocksLetterLayout::colorIndex, 16);
    EXPECT_EQ(WordBlocksLetterLayout::FoundWordSlot(), 15);
    WordBlocksLetterLayout::AddColorIndex();
    EXPECT_EQ(WordBlocksLetterLayout::colorIndex, 0);
    EXPECT_EQ(WordBlocksLetterLayout::FoundWordSlot(), 16);
    EXPECT_EQ(WordBlocksLetterLayout::GetLetterCorlorByIndex(16),
              (engine::Color{0, 139 / 255.0f, 75 / 255.0f, 1}));
    // The index is static, so it is put back for the tests that follow.
    WordBlocksLetterLayout::colorIndex = 0;
}

class LevelStartTest : public BoardFixture {};

TEST_F(LevelStartTest, ALevelThatCannotBeLaidOutIsReportedAndTheGameGoesOn) {
    // A single word gives a level that the board reports as impossible to lay out.
    UseLevels({"HELLO---One word"});
    EnterPlay();
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "cannot be laid out"));
    EXPECT_TRUE(panel->children().empty());
    // A press in the middle of the screen, a release and a shuffle on the empty board: none has a
    // block to work on, and the test passes if they all return.
    driver->input().Push(engine::InputEvent::MouseDown({540, 960}));
    Frame();
    Release();
    screens.Shuffle();
    Advance(1);
}

TEST_F(LevelStartTest, NoLevelInPlayLeavesAnEmptyBoard) {
    UseLevels({"BEAR;WOLF;HORSE---Animals"});
    EnterPlay();
    // Makes sure the first start did create blocks; without them the loop at the end would check
    // nothing.
    ASSERT_FALSE(panel->children().empty());
    // Both sources of a level are emptied, the list and the holder's current one, before the play
    // screen appears again.
    levels->allLevelsData.clear();
    holder->SetCurrentLevel(WordLevel{});
    EnterPlay();
    Advance(1);
    EXPECT_TRUE(board->wordLayoutDic.Empty());
    // The blocks of the earlier level remain children of the panel, but switched off.
    for (engine::Transform* child : panel->children())
        EXPECT_FALSE(child->gameObject()->activeSelf());
}

TEST_F(LevelStartTest, LaterLevelsPlaceThePanelByTheBoardHeight) {
    UseLevels({"BEAR;WOLF;HORSE---Animals", "CAKE;PIE;JAM---Sweet"}, 2);
    EnterPlay();
    const float height = WordBlocksLetterLayout::letterSize * WordBlocksLetterLayout::curHeight;
    // The expected place depends on the height alone. With four rows of 130 the height is 520, and
    // (1300 - 520) * 0.5 - 665 = -275; a taller board gives a lower value.
    EXPECT_EQ(panel->anchoredPosition(), (engine::Vector2{0, (1300 - height) * 0.5f - 665}));
}

}  // namespace
}  // namespace board_test
