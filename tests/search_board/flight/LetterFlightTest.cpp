/*
 * Checks the flight of a found word's letters from the board's keys to the word's entry in the
 * list, and the praise ribbon for quick words. The flight tests fill the pick list, start
 * FlyWordController with an entry and a completion callback, then step the time and compare
 * counters fed by the hub's events. Pick() with a direct call tests the flight alone; DrawWord()
 * goes through the game's own path, which can also complete the level. The ribbon test needs just
 * a world with an EncourageCtrl and a list of times.
 */
#include "search_board/flight/FlyWordController.h"

#include <gtest/gtest.h>

#include "board/hub/GameEventController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "search_board/flight/EncourageCtrl.h"
#include "search_board/list/GamePuzzleWord.h"
#include "search_board/list/LetterGridLayout.h"
#include "search_board/support/SearchFixture.h"
#include "search_board/tray/WordGestureReceiver.h"

namespace search_test {
namespace {

class LetterFlightTest : public SearchFixture {
  protected:
    void SetUp() override {
        SearchFixture::SetUp();
        // The second level is the one in play, so the tests use HORSE, BEAR and WOLF.
        UseLevels({"CAT;DOG---Pets", "HORSE;BEAR;WOLF---Animals"}, 2);
        EnterPlay();
        hub->onWordAnimPlaying.Add([this] { ++playing; });
        hub->onWordAnimStop.Add([this] { ++stopped; });
        hub->afterAddWordAnimation.Add([this] { ++animationsDone; });
    }
    // Puts a word's keys in the pick list, as the drawn line does.
    void Pick(const std::string& word) {
        // Empties the list first; keys left from an earlier word would fly along with the new
        // ones.
        picker->removeWord();
        for (WordGestureReceiver* key : KeysOf(word))
            picker->AddWord(key);
    }
    int playing = 0, stopped = 0, animationsDone = 0, completions = 0;
};

TEST_F(LetterFlightTest, LettersLeaveTheirKeysAndLandOnTheirOwnLetterOneAfterAnother) {
    Pick("HORSE");
    GamePuzzleWord* entry = parts.list->EntryOf("HORSE");
    ASSERT_NE(entry, nullptr);
    FlyWordController* flight = parts.flight;
    flight->AnimationWordToCell(entry, [this] { ++completions; });
    EXPECT_EQ(playing, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(flight->wordTextRect[static_cast<size_t>(i)]->gameObject()->activeSelf());
        EXPECT_EQ(flight->wordText[static_cast<size_t>(i)]->text, std::string(1, "HORSE"[i]));
    }
    // HORSE fills slots 0 to 4, so slot 5 is the first that has to stay hidden.
    EXPECT_FALSE(flight->wordTextRect[5]->gameObject()->activeSelf());
    EXPECT_EQ(flight->wordTextRect[0]->position(), KeysOf("HORSE")[0]->transform()->position());
    // The steps fit a first landing at 0.80 s and 0.03 s between letters: the fifth lands at 0.80
    // + 4 x 0.03 = 0.92 s. The entry is revealed early in that row, the completion waits for its
    // end.
    Advance(0.78);
    EXPECT_FALSE(entry->isReveal);
    Advance(0.05);  // 0.83 s: letters 0 and 1 have landed
    EXPECT_TRUE(entry->isReveal);
    EXPECT_EQ(completions, 0);
    Advance(0.08);  // 0.91 s
    EXPECT_EQ(completions, 0);
    Advance(0.03);  // 0.94 s: the fifth letter landed at 0.92 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(animationsDone, 0);  // the level is not complete
    EXPECT_FALSE(flight->wordTextRect[0]->gameObject()->activeSelf());
}

TEST_F(LetterFlightTest, TheLetterLandsOnItsLetterOfTheEntry) {
    GamePuzzleWord* entry = parts.list->EntryOf("BEAR");
    const engine::Vector3 first = FlyWordController::GetPosAtText(nullptr, entry->WordText, 1);
    const engine::Vector3 last = FlyWordController::GetPosAtText(nullptr, entry->WordText, 4);
    EXPECT_LT(first.x, last.x);
    // BEAR has four letters, so 9 lies past its end and the position falls back to the origin of
    // the entry's text.
    EXPECT_EQ(FlyWordController::GetPosAtText(nullptr, entry->WordText, 9),
              entry->WordText->transform()->TransformPoint({0, 0, 0}));
}

TEST_F(LetterFlightTest, ANewFlightEndsTheOneUnderWay) {
    Pick("BEAR");
    GamePuzzleWord* bear = parts.list->EntryOf("BEAR");
    parts.flight->AnimationWordToCell(bear, [this] { ++completions; });
    Advance(0.2);
    Pick("WOLF");
    parts.flight->AnimationWordToCell(parts.list->EntryOf("WOLF"), [this] { ++completions; });
    // No time has passed since the second call, so the first flight was completed and its word
    // revealed inside that call, 0.2 s after its start.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(bear->isReveal);
    Advance(1.2);
    EXPECT_EQ(completions, 2);
    // The flight that was cut short reports its stop as well, so listeners get one stop for each
    // of the two flights.
    EXPECT_EQ(stopped, 2);
}

TEST_F(LetterFlightTest, FlyingLettersAreBoundedByTheKeysPicked) {
    picker->removeWord();
    picker->AddWord(KeysOf("HORSE")[0]);
    picker->AddWord(KeysOf("HORSE")[1]);
    parts.flight->AnimationWordToCell(parts.list->EntryOf("HORSE"), [this] { ++completions; });
    // Two keys are picked for a word of five letters: slots 0 and 1 fly, slot 2 stays hidden, and
    // the flight still completes.
    EXPECT_TRUE(parts.flight->wordTextRect[1]->gameObject()->activeSelf());
    EXPECT_FALSE(parts.flight->wordTextRect[2]->gameObject()->activeSelf());
    Advance(1);
    EXPECT_EQ(completions, 1);
    // Nothing picked: the flight ends at once.
    picker->removeWord();
    parts.flight->AnimationWordToCell(parts.list->EntryOf("WOLF"), [this] { ++completions; });
    // Checked without advancing the time: with no letter to wait for, the callback and the reveal
    // happen within the call.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(parts.list->EntryOf("WOLF")->isReveal);
}

TEST_F(LetterFlightTest, TheLastWordsFlightEndsTheLevel) {
    DrawWord("HORSE");
    DrawWord("BEAR");
    Advance(1.2);
    DrawWord("WOLF");
    // The word is already drawn, but the event waits for its letters to land; the flights of the
    // two earlier words did not raise it either.
    EXPECT_EQ(animationsDone, 0);
    Advance(1.2);
    EXPECT_EQ(animationsDone, 1);
    EXPECT_EQ(completedLevels, 1);
}

TEST(EncourageCtrlTest, ThreeWordsWithinSixSecondsShowTheRibbon) {
    struct Case {
        const char* name;
        std::vector<float> times;
        bool shown;
    };
    // The window spans the last three words: 6.5 - 1 = 5.5 s shows the ribbon, 7.5 - 1 = 6.5 s
    // does not, and in the third case the word at 8 s counts from the one at 3 s, which gives 5 s.
    const std::vector<Case> cases = {
        {"within six seconds", {1, 3, 6.5f}, true},
        {"too slow", {1, 3, 7.5f}, false},
        {"the window moves on", {1, 3, 7.5f, 8}, true},
    };
    for (const Case& c : cases) {
        // A new world for each case starts the clock at 0 and carries no counted words over.
        engine::World world;
        engine::GameObject* object = world.CreateGameObject("Praise");
        auto* praise = object->AddComponent<EncourageCtrl>();
        bool shown = false;
        double now = 0;
        for (float t : c.times) {
            // The times are absolute but Advance takes a step, so 1, 3, 6.5 become steps of 1, 2
            // and 3.5 s.
            world.Advance(t - now);
            now = t;
            praise->CrossWordCount();
            // Remembers a ribbon seen after any word, even if it is no longer playing after the
            // last.
            shown = shown || praise->isPlaying;
        }
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

}  // namespace
}  // namespace search_test
