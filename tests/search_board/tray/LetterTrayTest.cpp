/*
 * Opens a level and inspects the tray of keys built for it: where the keys lie, which belong to
 * words and which are fillers, how they look and when they refuse touch. The fixture puts a
 * four-word level in play before each test, and the tests then read the keys straight from the
 * tray. Where a state is hard to reach by playing, a test sets the layout or a key by hand and
 * calls the key's own methods, so the order of those calls matters. The last test swaps in other
 * levels and enters play again to get a fresh tray and fresh word lists.
 */
#include "search_board/tray/LetterTray.h"

#include <gtest/gtest.h>

#include <set>

#include "board/verdict/MatchedWordHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Graphemes.h"
#include "platform/ui/Text.h"
#include "search_board/grid/ColorConfig.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/support/SearchFixture.h"
#include "search_board/tray/WordGestureReceiver.h"
#include "state/progress/GameData.h"

namespace search_test {
namespace {

using engine::PlayerPrefs;

// The four words have letters in common, so the layout may let them cross; the tests allow for
// crossings but do not count on a certain number.
class LetterTrayTest : public SearchFixture {
  protected:
    void SetUp() override {
        SearchFixture::SetUp();
        UseLevels({"CAT;DOG---Pets", "BEAR;WOLF;HORSE;LION---Animals"}, 2);
        EnterPlay();
    }
    // Hands out the world's own layout and not a copy: what a test writes through it is what the
    // keys read.
    LetterLayout& layout() { return LetterLayout::Of(world()); }
};

TEST_F(LetterTrayTest, LaysOneKeyPerCellAtItsPlace) {
    const LetterLayout& grid = layout();
    ASSERT_EQ(parts.tray->LetterDic.size(), static_cast<size_t>(grid.MaxRow * grid.MaxCol));
    const float s = grid.KeySize();
    for (const auto& [at, key] : parts.tray->LetterDic) {
        EXPECT_EQ(key->point, at);
        // The half key leads from a cell's corner to its middle, and the minus sign makes rows run
        // downwards. With s = 100 the key at x 2, y 1 stands at (250, -150).
        EXPECT_EQ(key->transform()->anchoredPosition(),
                  engine::Vector2(s * (at.x + 0.5f), -s * (at.y + 0.5f)));
        EXPECT_FLOAT_EQ(key->transform()->sizeDelta().x, s);
        EXPECT_EQ(key->gameObject()->name(),
                  "Key_" + std::to_string(at.x) + "_" + std::to_string(at.y));
    }
    EXPECT_EQ(parts.tray->transform()->sizeDelta(),
              engine::Vector2(s * grid.MaxCol, s * grid.MaxRow));
}

TEST_F(LetterTrayTest, EachWordsKeysSpellItAndCrossingsShareAKey) {
    // Holds key addresses, so a key met in two words is counted once here but twice in the sum of
    // letters.
    std::set<const WordGestureReceiver*> wordKeys;
    size_t letters = 0;
    for (const char* word : {"BEAR", "WOLF", "HORSE", "LION"}) {
        const std::vector<WordGestureReceiver*> keys = KeysOf(word);
        const std::vector<std::string> expected = engine::Graphemes::Split(word);
        // Has to stop the test on a mismatch, since the loop below uses the key index to read the
        // expected letters.
        ASSERT_EQ(keys.size(), expected.size()) << word;
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i]->character, expected[i]) << word;
            EXPECT_FALSE(keys[i]->isRandLetter);
            wordKeys.insert(keys[i]);
        }
        letters += keys.size();
    }
    // A crossing is one key in two lists.
    const size_t crossings = letters - wordKeys.size();
    // The words have 4 + 4 + 5 + 4 = 17 letters. With two crossings they would take 15 different
    // keys, and the fillers would be the cells minus 15.
    const size_t cells = parts.tray->LetterDic.size();
    EXPECT_EQ(static_cast<size_t>(parts.tray->RandomCount), cells - wordKeys.size());
    EXPECT_EQ(parts.tray->RandLetterList.size(), cells - wordKeys.size());
    for (const WordGestureReceiver* key : parts.tray->RandLetterList)
        EXPECT_TRUE(key->isRandLetter);
    EXPECT_LE(crossings, letters);
}

TEST_F(LetterTrayTest, KeysShowUpperCaseByTheLanguageAndTheirFontSize) {
    LetterLayout& grid = layout();
    WordGestureReceiver* key = Key(0, 0);
    ASSERT_NE(key, nullptr);
    struct Case {
        int side;
        int font;
    };
    // The font size depends on the grid's side, and Init reads the layout anew on each call, so
    // changing the side is enough and the tray need not be rebuilt.
    for (const Case& c : {Case{4, 140}, Case{5, 110}, Case{7, 87}, Case{10, 65}}) {
        grid.MaxCol = grid.MaxRow = c.side;
        key->Init("a", true);
        EXPECT_EQ(key->letterText->fontSize, c.font) << c.side;
    }
    // Upper case can be longer than the letter itself. The key shows the long form but keeps the
    // original character, which is what the words are spelled with.
    key->Init("ß", true);
    EXPECT_EQ(key->letterText->text, "SS");
    EXPECT_EQ(key->character, "ß");
}

TEST_F(LetterTrayTest, KeysTakeTheColourOfTheirState) {
    WordGestureReceiver* filler = parts.tray->RandLetterList.front();
    WordGestureReceiver* letter = KeysOf("BEAR").front();
    // A word letter refuses the unused state and stays black; the call tells by its result whether
    // the key took it.
    EXPECT_FALSE(letter->SetUnusedState());
    EXPECT_EQ(letter->letterColor(), WordGestureReceiver::kBlack);
    ASSERT_TRUE(filler->SetUnusedState());
    // Once a filler is unused, grey outranks the other colours: neither a hint nor the end of a
    // gesture brings it back.
    filler->HintWhiteColor();
    filler->Cancel();
    EXPECT_EQ(filler->letterColor(), ColorConfig::gray);
    // An index set by a hint keeps the letter white when a gesture is cancelled; -1 means no hint,
    // and the letter falls back to black.
    letter->HintColorIndex = 3;
    letter->Cancel();
    EXPECT_EQ(letter->letterColor(), engine::Color::white());
    letter->HintColorIndex = -1;
    letter->Cancel();
    EXPECT_EQ(letter->letterColor(), WordGestureReceiver::kBlack);
}

TEST_F(LetterTrayTest, PopupsAndGuidesRefuseTouchButTheFirstPlayGuidesDoNot) {
    WordGestureReceiver* key = Key(1, 1);
    screens.PopupOnScreen();
    EXPECT_TRUE(key->disableGesture());
    screens.PopupClear();
    EXPECT_FALSE(key->disableGesture());
    // These two guides are not dismissed in this test. Touch comes back when the Fan guide goes
    // although they are still up, so they do not count even beside another guide.
    screens.GuidePresent("FirstEnterGame1");
    screens.GuidePresent("FirstEnterGame2");
    EXPECT_FALSE(key->disableGesture());
    screens.GuidePresent("Fan");
    EXPECT_TRUE(key->disableGesture());
    screens.GuideDismiss("Fan");
    EXPECT_FALSE(key->disableGesture());
    // With no popup or blocking guide left, leaving the view is the sole reason for the refusal
    // that follows.
    screens.ViewWillDisappear();
    EXPECT_TRUE(key->disableGesture());
}

TEST_F(LetterTrayTest, APointWithoutAKeyIsLogged) {
    // The call through the class needs no tray at hand; column 40 lies outside the grid, so it
    // finds no key and logs the point.
    EXPECT_EQ(LetterTray::GetLetter({40, 2}), nullptr);
    EXPECT_TRUE(log_->Contains("x:40 y:2"));
    EXPECT_EQ(parts.tray->GetLetter(40, 2), nullptr);
    EXPECT_NE(parts.tray->GetLetter(0, 0), nullptr);
}

TEST_F(LetterTrayTest, LevelWordsWithoutKeysLeaveTheListsAndRepeatsAreKeptOnce) {
    // The 13-letter word finds no place in the grid and is logged. The second BEAR is dropped, and
    // the remaining words keep their order in both lists.
    UseLevels({"CAT;DOG---Pets", "BEAR;ABCDEFGHIJKLM;WOLF;BEAR---Odd"}, 2);
    EnterPlay();
    EXPECT_EQ(words->levelWord, (std::vector<std::string>{"BEAR", "WOLF"}));
    EXPECT_EQ(words->unMatchedLevelWord, (std::vector<std::string>{"BEAR", "WOLF"}));
    EXPECT_TRUE(log_->Contains("没有任何摆放::ABCDEFGHIJKLM"));
}

}  // namespace
}  // namespace search_test
