// The saved grid of the newest unlocked level: restored as it was, made anew
// when it no longer fits, never written for an older level.
#include <gtest/gtest.h>

#include <map>

#include "board/verdict/MatchedWordHandler.h"
#include "platform/store/PlayerPrefs.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/layout/SavedGridText.h"
#include "search_board/support/SearchFixture.h"
#include "search_board/tray/LetterTray.h"
#include "search_board/tray/WordGestureReceiver.h"
#include "state/progress/GameData.h"

namespace search_test {
namespace {

using engine::PlayerPrefs;

class SavedGridTest : public SearchFixture {
  protected:
    // The first level serves as the older one and the second as the newest; whether a grid is
    // saved depends on which of them is played.
    const std::vector<std::string> kLevels = {"CAT;DOG---Pets", "BEAR;WOLF;HORSE;LION---Animals"};

    // Takes in the fillers as well as the word letters, so two equal maps mean the same grid in
    // every cell.
    std::map<std::pair<int, int>, std::string> Letters() const {
        std::map<std::pair<int, int>, std::string> letters;
        for (const auto& [at, key] : parts.tray->LetterDic)
            letters[{at.x, at.y}] = key->character;
        return letters;
    }
    std::string SavedText() const { return PlayerPrefs::GetString(LetterLayout::SaveLayoutStr); }
};

TEST_F(SavedGridTest, ReopeningTheNewestLevelRestoresTheSameGrid) {
    UseLevels(kLevels, 2);
    EnterPlay();
    const std::string text = SavedText();
    // Without this the later comparison could pass on two empty texts.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text, SavedGridText::Write(LetterLayout::Of(world()).BackWays));
    // The hash of the level's words is stored with the grid and tells on the next opening whether
    // the grid still belongs to them.
    EXPECT_EQ(PlayerPrefs::GetInt(GameData::LevelWordHash, 0),
              LetterLayout::Of(world()).GetLevelHash());
    const auto letters = Letters();
    EnterPlay();
    EXPECT_EQ(Letters(), letters);
    EXPECT_EQ(SavedText(), text);
}

TEST_F(SavedGridTest, AHashOfOtherWordsClearsTheLevelsSavedStateAndMakesANewGrid) {
    UseLevels(kLevels, 2);
    EnterPlay();
    DrawWord("BEAR");
    Advance(1.2);
    // Makes sure that there is a found word to lose; otherwise the empty list at the end would
    // prove nothing.
    ASSERT_EQ(words->matchedLevelWord.size(), 1u);
    // The level texts stay as they are and just the stored hash is altered, so the mismatch alone
    // causes the clearing.
    PlayerPrefs::SetInt(GameData::LevelWordHash, 12345);
    PlayerPrefs::SetString(GameData::HintWordSaveKey, "WOLF");
    EnterPlay();
    EXPECT_TRUE(words->matchedLevelWord.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::HintWordSaveKey));
    // The level's own hash is written back, so the next opening finds grid and words in agreement.
    EXPECT_EQ(PlayerPrefs::GetInt(GameData::LevelWordHash, 0),
              LetterLayout::Of(world()).GetLevelHash());
}

TEST_F(SavedGridTest, ASavedGridThatDoesNotFitIsMadeAnew) {
    UseLevels(kLevels, 2);
    EnterPlay();
    // In turn: no grid text at all, an entry for one of the four words, a good text cut in half,
    // and two entries for LION with the other words absent. The half is taken here, while the
    // store still holds a good grid.
    const std::vector<std::string> damaged = {
        "nonsense",
        "BEAR,BEAR,9,9,1",
        SavedText().substr(0, SavedText().size() / 2),
        "LION,LION,0,0,1;LION,LION,0,1,1",
    };
    for (const std::string& text : damaged) {
        PlayerPrefs::SetString(LetterLayout::SaveLayoutStr, text);
        // Fan points refer to cells of the old grid, so they have to go when a new one is made, or
        // they would grey keys that may now belong to words.
        PlayerPrefs::SetString(GameData::FanWordSaveKey, "0,0");
        // Cleared in each round, so the message found below comes from this damaged text and not
        // from the one before.
        log_->Clear();
        EnterPlay();
        EXPECT_TRUE(log_->Contains("the saved grid is made anew")) << text;
        EXPECT_FALSE(PlayerPrefs::HasKey(GameData::FanWordSaveKey)) << text;
        EXPECT_EQ(SavedText(), SavedGridText::Write(LetterLayout::Of(world()).BackWays));
        EXPECT_EQ(parts.tray->LetterDic.size(),
                  static_cast<size_t>(LetterLayout::Of(world()).MaxRow *
                                      LetterLayout::Of(world()).MaxCol));
        for (const char* word : {"BEAR", "WOLF", "HORSE", "LION"})
            EXPECT_FALSE(KeysOf(word).empty()) << word;
    }
}

TEST_F(SavedGridTest, AnOlderLevelIsMadeAnewEveryTimeAndNeverSaved) {
    // The level played is the first while the second is already unlocked, which makes it an older
    // one.
    UseLevels(kLevels, 1, 2);
    EnterPlay();
    EXPECT_FALSE(PlayerPrefs::HasKey(LetterLayout::SaveLayoutStr));
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::LevelWordHash));
    // The level is still laid out and playable; it is just not stored.
    EXPECT_FALSE(KeysOf("CAT").empty());
}

}  // namespace
}  // namespace search_test
