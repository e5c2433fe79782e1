// The verdict on release: its events, their order, sounds and the combo count.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "BoardFixture.h"
#include "board/layout/LetterVertex.h"
#include "platform/text/Graphemes.h"
#include "state/data/LevelData.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace board_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Gives the picker its letters, lifts the finger and reads the verdict from three places: the
// event log, the recorded sounds and the combo count. Record subscribes to the events during
// SetUp, so the log holds them in the order in which they were raised. The later tests also work
// on the word record itself, for saving, restoring and the delayed event for the last open word.
class VerdictTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        UseLevels({"BEAR;WOLF;HORSE---Animals", "CAKE;PIE;JAM---Sweet"});
        Record();
    }

    // Picks free blocks showing these letters, as a drag would.
    void Pick(const std::string& letters) {
        // Splitting by grapheme gives one block per visible letter, whatever its length in bytes.
        // The blocks belong to no board, so the verdict can rest on their letters alone.
        for (const std::string& letter : engine::Graphemes::Split(letters)) {
            cells_.emplace_back();
            cells_.back().letter = letter;
            auto* block = Make("Free")->AddComponent<WordBlocksLetter>();
            block->myLetterVertex = &cells_.back();
            picker->AddWord(block);
        }
    }

    void Record() {
        picker->onPickupWordChange.Add(
            [this](const std::string& t) { log.push_back("text:" + t); });
        picker->onPickupCorrectWord.Add([this] { log.push_back("correct"); });
        picker->onPickupWrongWord.Add([this] { log.push_back("wrong"); });
        picker->onPickupNewLevelWord.Add(
            [this](const std::string& w) { log.push_back("new:" + w); }, NewLevelWordOrder::Blocks);
        picker->onPickupExistedLevelWord.Add(
            [this](const std::string& w) { log.push_back("again:" + w); });
        picker->onPickupNewDictionaryWord.Add(
            [this](const std::string& w) { log.push_back("bonus:" + w); });
        hub->onWordReveal.Add([this] { log.push_back("reveal"); });
    }

    std::vector<std::string> log;
    // The blocks hold raw pointers to these cells. A deque does not move its elements when it
    // grows at the end, whereas a vector could reallocate and leave the earlier pointers dangling.
    std::deque<LetterVertex> cells_;
};

// One release and what must follow from it. An empty request means that no tutorial word is asked
// for. The combo starts from 3 so that the outcomes can be told apart: 4 is a gain, 0 a loss, and
// 3 means the release left it alone.
struct VerdictCase {
    const char* name;
    const char* picked;
    const char* request;
    const char* foundBefore;
    int unlocked;  // the newest unlocked level (the level in play is 1)
    std::vector<std::string> events;
    std::vector<std::string> sounds;
    int combo;  // after the release, from 3
};

// A request leaves only one right answer: BEAR is a level word, yet wrong while WOLF is asked for.
// Case does not matter, for the request or for the letters. A new word and a repeated one both
// raise "correct", but only the new one raises "reveal" and adds to the combo; the repeat sets it
// to 0. An empty release does nothing unless a request is open, and a single block costs the combo
// even without a wrong sound.
TEST_F(VerdictTest, ReleaseGivesTheVerdictOfTheDrag) {
    const std::vector<VerdictCase> cases = {
        {"nothing picked", "", "", "", 1, {}, {}, 3},
        {"nothing picked in a tutorial", "", "WOLF", "", 1, {"wrong"}, {"game_word_wrong"}, 0},
        {"one block", "B", "", "", 1, {"text:"}, {}, 0},
        {"one block in a tutorial", "B", "WOLF", "", 1, {"wrong", "text:"}, {"game_word_wrong"}, 0},
        {"wrong word", "BAER", "", "", 1, {"wrong"}, {"game_word_wrong"}, 0},
        {"new level word",
         "BEAR",
         "",
         "",
         1,
         {"correct", "new:BEAR", "reveal"},
         {"game_word_right"},
         4},
        {"level word in lower case",
         "bear",
         "",
         "",
         1,
         {"correct", "new:BEAR", "reveal"},
         {"game_word_right"},
         4},
        {"level word again",
         "BEAR",
         "",
         "BEAR",
         1,
         {"correct", "again:BEAR"},
         {"game_word_already"},
         0},
        {"tutorial's word",
         "WOLF",
         "wolf",
         "",
         1,
         {"correct", "new:WOLF", "reveal"},
         {"game_word_right"},
         4},
        {"other level word in a tutorial",
         "BEAR",
         "WOLF",
         "",
         1,
         {"wrong"},
         {"game_word_wrong"},
         0},
        {"unknown word on a replayed level", "ROAR", "", "", 2, {"wrong"}, {"game_word_wrong"}, 0},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        store().DeleteKey(GameData::matchLevelWordKey);
        // Tests the first character, so a case with no earlier word leaves the key absent instead
        // of storing an empty text.
        if (*c.foundBefore) store().SetString(GameData::matchLevelWordKey, c.foundBefore);
        data->SetUnlockLevel(c.unlocked);
        // Must follow the store changes above, because it reads the found words from there.
        // Without it, BEAR from an earlier case would still count as found.
        words->ResetLevel();
        picker->RequestMatchWord = c.request;
        picker->SetTempPlayingBrilliancePoint(3);
        Pick(c.picked);
        // The case is about the release alone, so whatever the picks logged or played is dropped
        // first.
        log.clear();
        ClearSounds();

        hub->FingerLeftScreen();

        EXPECT_THAT(log, ElementsAreArray(c.events));
        EXPECT_THAT(Sounds(), ElementsAreArray(c.sounds));
        EXPECT_EQ(picker->tempPlayingBrilliancePoint(), c.combo);
        EXPECT_TRUE(picker->pickupedWords.empty());
    }
}

// The handlers are added as blocks, marks, board but must run as board, marks, blocks, so the
// order value decides and not the time of subscribing. The word is recorded only after all three,
// which is why it still counts as new during the marks step.
TEST_F(VerdictTest, NewWordStepsRunInTheFixedOrder) {
    std::vector<std::string> order;
    picker->onPickupNewLevelWord.Add([&](const std::string&) { order.push_back("blocks"); },
                                     NewLevelWordOrder::Blocks);
    picker->onPickupNewLevelWord.Add(
        [&](const std::string&) {
            order.push_back("marks");
            EXPECT_TRUE(words->isNewMatchWord("BEAR"));
        },
        NewLevelWordOrder::MarksAndLabel);
    hub->onWordReveal.Add([&] { order.push_back("recorded"); });
    Pick("BEAR");
    // Fetched before the release, which empties the list of picked blocks.
    auto* first = dynamic_cast<WordBlocksLetter*>(picker->pickupedWords.front());
    picker->onPickupNewLevelWord.Add(
        [&](const std::string&) {
            order.push_back("board");
            first->isRightWord = true;
        },
        NewLevelWordOrder::Board);
    hub->FingerLeftScreen();
    EXPECT_THAT(order, ElementsAre("board", "marks", "blocks", "recorded"));
    // The blocks were released after the record, with the found look.
    EXPECT_FALSE(first->isSelected);
    EXPECT_TRUE(first->coloredBackground);
}

TEST_F(VerdictTest, FoundWordsAreSavedAndCountedAcrossARestart) {
    Pick("WOLF");
    hub->FingerLeftScreen();
    EXPECT_EQ(store().GetString(GameData::matchLevelWordKey, ""), "WOLF");
    // The words still open keep their order in the level when WOLF is taken out from between them.
    EXPECT_EQ(store().GetString(GameData::unmatchLevelWordKey, ""), "BEAR,HORSE");
    words->ResetLevel();
    EXPECT_THAT(words->matchedLevelWord, ElementsAre("WOLF"));
    EXPECT_THAT(words->unMatchedLevelWord, ElementsAre("BEAR", "HORSE"));
}

TEST_F(VerdictTest, FoundWordsOfAnotherLevelAreDropped) {
    // CAKE is not a word of this level. One foreign word spoils the whole record, so BEAR is
    // dropped with it and the key is deleted.
    store().SetString(GameData::matchLevelWordKey, "BEAR,CAKE");
    words->ResetLevel();
    EXPECT_TRUE(words->matchedLevelWord.empty());
    EXPECT_EQ(words->unMatchedLevelWord.size(), 3u);
    EXPECT_FALSE(store().HasKey(GameData::matchLevelWordKey));
}

TEST_F(VerdictTest, OneWordToGoFollowsTheNextToLastWordByThreeSeconds) {
    int raised = 0;
    hub->onOneWordToGo.Add([&] { ++raised; });
    words->AddWord("BEAR");
    words->AddWord("WOLF");
    // The wait starts with the second of three words: nothing at 2.9 seconds, one raise by 3.1,
    // and no repeat in the 5 seconds after that.
    Advance(2.9);
    EXPECT_EQ(raised, 0);
    Advance(0.2);
    EXPECT_EQ(raised, 1);
    Advance(5);
    EXPECT_EQ(raised, 1);
}

TEST_F(VerdictTest, FindingTheLastWordInTimeCancelsOneWordToGo) {
    int raised = 0, collected = 0;
    hub->onOneWordToGo.Add([&] { ++raised; });
    hub->onWordCollectCompleted.Add([&] { ++collected; });
    words->AddWord("BEAR");
    words->AddWord("WOLF");
    Advance(1);
    // Comes one second into the wait, and the 5 seconds that follow run well past the moment when
    // the event would have been due.
    words->AddWord("HORSE");
    Advance(5);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(words->levelCompleted());
}

TEST_F(VerdictTest, NoLevelInPlayNeverCountsAsCompleted) {
    levels->allLevelsData.clear();
    holder->SetCurrentLevel(WordLevel{});
    words->ResetLevel();
    EXPECT_TRUE(words->levelWord.empty());
    // Zero words found out of zero would pass a plain comparison of counts, so an empty level has
    // to be ruled out explicitly.
    EXPECT_FALSE(words->levelCompleted());
    Pick("BEAR");
    log.clear();
    hub->FingerLeftScreen();
    EXPECT_THAT(log, ElementsAre("wrong"));
}

}  // namespace
}  // namespace board_test
