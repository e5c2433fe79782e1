// The word-search board's hint: price, plate, dot, hint mark and saved words.
#include <gtest/gtest.h>

#include "board/hub/GameEventController.h"
#include "board/marks/GameLine.h"
#include "board/marks/LineColor.h"
#include "board/marks/LinesController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "search_board/list/GamePuzzleWord.h"
#include "search_board/list/LetterGridLayout.h"
#include "search_board/support/SearchFixture.h"
#include "search_board/tray/WordGestureReceiver.h"
#include "toolkit/views/Style.h"
#include "state/progress/GameData.h"

namespace search_test {
namespace {

using engine::PlayerPrefs;

// Plays the animals level with 1000 coins; the fixture's price of 60 pays for sixteen hints.
class WordHintTest : public SearchFixture {
  protected:
    void SetUp() override {
        SearchFixture::SetUp();
        UseLevels({"CAT;DOG---Pets", "BEAR;WOLF;HORSE---Animals"}, 2);
        EnterPlay();
        // Set after play is entered, so each test starts from a known balance.
        data->SetCoinBalance(1000);
    }
    void Hint() {
        // Asks for the hint through the screens' notification, as the interface does, and not by
        // calling the list.
        screens.Hint();
        Advance(3);  // the dot's flight
    }
    // The "-" appears when nothing has been stored under the key, which keeps that apart from a
    // stored empty text.
    std::string Saved() const { return PlayerPrefs::GetString(GameData::HintWordSaveKey, "-"); }
};

TEST_F(WordHintTest, AHintPlatesTheFirstWordAndMarksItsFirstKey) {
    ClearSounds();
    Hint();
    GamePuzzleWord* bear = parts.list->EntryOf("BEAR");
    EXPECT_TRUE(bear->haveHint);
    EXPECT_EQ(bear->WordText->color, engine::Color::white());
    GameLine* mark = lines->HintLineOf("BEAR");
    ASSERT_NE(mark, nullptr);
    WordGestureReceiver* first = KeysOf("BEAR").front();
    // The key carries the same colour index as the list entry, which links the mark on the board
    // to the word's plate.
    EXPECT_EQ(first->HintColorIndex, bear->ColorIndex);
    EXPECT_EQ(first->letterColor(), engine::Color::white());
    // The mark and the plate take the word's colour, deep enough for white letters.
    EXPECT_EQ(mark->image->color, GameLine::HintColor(bear->ColorIndex));
    EXPECT_GE(style::ContrastRatio(engine::Color::white(), mark->image->color), 4.5f);
    EXPECT_GE(style::ContrastRatio(engine::Color::white(), bear->BG->color), 4.5f);
    // 1000 - 60 leaves 940.
    EXPECT_FLOAT_EQ(data->CoinBalance(), 1000 - kHintPrice);
    EXPECT_EQ(Saved(), "BEAR");
    // The whole list is compared, so a second sound would fail here too.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"gamehint"}));
    // BEAR already has its hint, so the next one goes to WOLF, and the saved text grows by a comma
    // and the word.
    Hint();
    EXPECT_EQ(Saved(), "BEAR,WOLF");
}

TEST_F(WordHintTest, TheBalanceIsCheckedAtTheExactPrice) {
    // One coin short, 59 against 60: the hint is refused and reported, and no entry changes.
    data->SetCoinBalance(kHintPrice - 1);
    Hint();
    EXPECT_EQ(failedHints, 1);
    EXPECT_FALSE(parts.list->EntryOf("BEAR")->haveHint);
    data->SetCoinBalance(kHintPrice);
    Hint();
    // Still the one failure from before. A balance equal to the price is enough and ends at 0.
    EXPECT_EQ(failedHints, 1);
    EXPECT_TRUE(parts.list->EntryOf("BEAR")->haveHint);
    EXPECT_FLOAT_EQ(data->CoinBalance(), 0);
}

TEST_F(WordHintTest, WithNothingLeftToHintTheHintChargesAndSavesNothing) {
    for (int i = 0; i < 3; ++i)
        Hint();
    // Three hints cover all three words and cost 180 coins, leaving 820.
    const float balance = data->CoinBalance();
    ClearSounds();
    int used = 0;
    // Added after the three paid hints, so it counts only the fourth. That one still raises the
    // event and plays its sound, but takes no coins.
    hub->onPlayerUseHint.Add([&] { ++used; });
    Hint();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"gamehint"}));
    EXPECT_FLOAT_EQ(data->CoinBalance(), balance);
    EXPECT_EQ(Saved(), "BEAR,WOLF,HORSE");
}

TEST_F(WordHintTest, SavedHintsComeBackInListOrderWithoutACharge) {
    PlayerPrefs::SetString(GameData::HintWordSaveKey, "HORSE,BEAR");
    // The saved words are read when play is entered. They stand in another order than the level's,
    // and both are restored.
    EnterPlay();
    EXPECT_TRUE(parts.list->EntryOf("BEAR")->haveHint);
    EXPECT_TRUE(parts.list->EntryOf("HORSE")->haveHint);
    EXPECT_FALSE(parts.list->EntryOf("WOLF")->haveHint);
    EXPECT_NE(lines->HintLineOf("HORSE"), nullptr);
    EXPECT_FLOAT_EQ(data->CoinBalance(), 1000);
    // One word without a ",".
    PlayerPrefs::SetString(GameData::HintWordSaveKey, "WOLF");
    EnterPlay();
    EXPECT_TRUE(parts.list->EntryOf("WOLF")->haveHint);
    // BEAR's hint from the first entry is gone: each entry shows what the saved text holds at that
    // moment.
    EXPECT_FALSE(parts.list->EntryOf("BEAR")->haveHint);
}

TEST_F(WordHintTest, AnOlderLevelNeitherRestoresNorOverwritesTheNewestLevelsHints) {
    // Plays level 1 while level 2 is the newest unlocked. WOLF is a word of level 1, so a saved
    // hint restored by mistake would show on its entry.
    UseLevels({"BEAR;WOLF;HORSE---Animals", "CAT;DOG;COW---Pets"}, 1, 2);
    PlayerPrefs::SetString(GameData::HintWordSaveKey, "WOLF");
    EnterPlay();
    EXPECT_FALSE(parts.list->EntryOf("WOLF")->haveHint);
    data->SetCoinBalance(1000);
    Hint();
    EXPECT_TRUE(parts.list->EntryOf("BEAR")->haveHint);
    // The hint on the older level works and marks BEAR, yet the saved text still belongs to the
    // newest level.
    EXPECT_EQ(Saved(), "WOLF");
}

TEST_F(WordHintTest, ADragFromAHintedFirstKeyTakesTheHintsColour) {
    Hint();
    // Kept before the drag, because finding the word takes the hint off the entry and the key.
    const int index = parts.list->EntryOf("BEAR")->ColorIndex;
    DrawWord("BEAR");
    EXPECT_EQ(words->matchedLevelWord, (std::vector<std::string>{"BEAR"}));
    // The hint mark became the word's stroke, in the hint's colour.
    EXPECT_EQ(lines->HintLineOf("BEAR"), nullptr);
    EXPECT_EQ(*LinesController::FindWordColor("BEAR"), index);
    // -1 means that the key carries no hint.
    EXPECT_EQ(KeysOf("BEAR").front()->HintColorIndex, -1);
    // The entry gives up its plate and turns grey once the letters have landed.
    Advance(1.2);
    EXPECT_FALSE(parts.list->EntryOf("BEAR")->haveHint);
    EXPECT_TRUE(parts.list->EntryOf("BEAR")->isReveal);
}

}  // namespace
}  // namespace search_test
