// The word-search board in the running game (the setting "board" =
// "wordsearch"): levels played from the loading screen by drawing lines over
// the keys, through the level-complete screen; a restart in the middle of a
// level brings back its grid, strokes, hints and fanned letters.
#include <gtest/gtest.h>

#include <map>

#include "board/marks/GameLine.h"
#include "board/marks/LinesController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "screens/support/GameFixture.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/list/GamePuzzleWord.h"
#include "search_board/list/LetterGridLayout.h"
#include "search_board/tray/LetterTray.h"
#include "search_board/tray/WordGestureReceiver.h"
#include "state/app/BoardSetting.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace {

using screens_test::GameFixture;

class SearchBoardPlayTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Stored before any test loads the game, because the setting decides which board the play
        // screen gets.
        BoardSetting::Set(BoardKind::WordSearch);
    }

    // Draws a line over the word's keys, then 1 s for its letters to land.
    void DrawWord(const std::string& word) {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        LetterTray* tray = LetterTray::Instance;
        ASSERT_NE(tray, nullptr);
        const LetterTray::KeyList* keys = tray->KeysOf(word);
        ASSERT_NE(keys, nullptr) << word << " has no keys";
        game().Drag(*keys);
        game().Advance(1);
    }
    void DrawEveryWord() {
        // A copy, so the loop doesn't depend on the handler's list while its last word completes
        // the level.
        const std::vector<std::string> words = MatchedWordHandler::Instance->levelWord;
        for (const std::string& word : words)
            ASSERT_NO_FATAL_FAILURE(DrawWord(word));
    }

    // What a restart must bring back.
    struct Snapshot {
        // Keyed by grid position, so two snapshots compare equal whatever order the tray holds its
        // keys in.
        std::map<std::pair<int, int>, std::string> letters;
        std::vector<std::string> found, hinted;
        std::vector<std::pair<int, int>> grey;
        size_t strokes = 0;
    };
    // Copies plain values out of the running game and keeps no pointers, because a restart
    // replaces the objects they would point to.
    static Snapshot Take() {
        Snapshot s;
        for (const auto& [at, key] : LetterTray::Instance->LetterDic) {
            s.letters[{at.x, at.y}] = key->character;
            if (key->unused) s.grey.push_back({at.x, at.y});
        }
        // Sorted so that the order in which the tray is walked can't make equal sets differ.
        std::sort(s.grey.begin(), s.grey.end());
        // Kept in the order of finding, which a restart has to preserve too.
        s.found = MatchedWordHandler::Instance->matchedLevelWord;
        for (const auto& [word, entry] : LetterGridLayout::Instance->LevelPuzzle_CellDictionary) {
            if (entry->haveHint) s.hinted.push_back(word);
        }
        s.strokes = LinesController::Instance()->LineList.size();
        return s;
    }
};

TEST_F(SearchBoardPlayTest, LevelsOneToThreeAreFoundByDrawingEveryWord) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    for (const char* path :
         {"Play/GamePanel/SearchBoard/Tray/Keys", "Play/GamePanel/SearchBoard/List/TitleBG",
          "Play/GamePanel/SearchBoard/Tray/Strokes/SelectLine"}) {
        EXPECT_NE(game().Find(path), nullptr) << path;
    }
    EXPECT_EQ(game().Find("Play/GamePanel/Board"), nullptr) << "no letter blocks on this board";
    for (int order = 1; order <= 3; ++order) {
        SCOPED_TRACE("level " + std::to_string(order));
        ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, order);
        // With an empty list DrawEveryWord would draw nothing and still succeed.
        ASSERT_FALSE(MatchedWordHandler::Instance->levelWord.empty());
        ASSERT_NO_FATAL_FAILURE(DrawEveryWord());
        // Every entry grey, a stroke per word.
        for (const auto& [word, entry] : LetterGridLayout::Instance->LevelPuzzle_CellDictionary)
            EXPECT_TRUE(entry->isReveal) << word;
        EXPECT_EQ(LinesController::Instance()->LineList.size(),
                  MatchedWordHandler::Instance->levelWord.size());
        // Waits for the screen itself, for up to 5 s, rather than for a fixed time after the last
        // word.
        ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5));
        // Gives the complete screen time to bring in its next button before the click.
        game().Advance(2.5);
        ASSERT_TRUE(game().Click("Complete/NextBtn"));
        game().Advance(1.5);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
    }
    // Three finished levels lead to the fourth, which has to be both the level in play and the
    // newest one unlocked.
    EXPECT_EQ(GameInfoHolder::Instance->currentLevel()->order, 4);
    EXPECT_EQ(GameData::Instance->UnlockLevel(), 4);
}

TEST_F(SearchBoardPlayTest, ARestartInTheMiddleOfALevelBringsItBack) {
    // Level 1 without its first-play tutorial, which holds the tool buttons back.
    engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    const std::vector<std::string> words = MatchedWordHandler::Instance->levelWord;
    // The test needs three words: one to draw, one to hint and one left untouched for the end.
    ASSERT_GE(words.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(DrawWord(words[0]));
    // The hint button plates the first word not found; the fan blows fillers.
    ASSERT_TRUE(game().Click("HUD/Btn5"));
    game().Advance(3);
    ASSERT_TRUE(game().Click("Play/FanBtn"));
    game().Advance(3);
    // Taken after both tools have had 3 s to finish, so no letter is caught halfway through a
    // change.
    const Snapshot before = Take();
    EXPECT_EQ(before.found, (std::vector<std::string>{words[0]}));
    // The first word is already found, so the hint has to go to the second.
    EXPECT_EQ(before.hinted, (std::vector<std::string>{words[1]}));
    // The grey keys are the fan's work, and an empty list would make the later comparison prove
    // nothing.
    EXPECT_FALSE(before.grey.empty());
    // The hint is already on the board at this point, so a count of one shows that its plate is
    // not kept among the strokes.
    EXPECT_EQ(before.strokes, 1u);
    // The two tools take 150 of 200 coins and leave 50, so a tool charged twice or not at all
    // fails here.
    EXPECT_FLOAT_EQ(GameData::Instance->CoinBalance(), 200 - 50 - 100);
    ASSERT_TRUE(game().Click("HUD/Btn2"));
    game().Advance(1);

    Restart();
    // Goes straight to the main scene, so the board can come back only from what was stored before
    // the restart.
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1.5);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    const Snapshot after = Take();
    EXPECT_EQ(after.letters, before.letters);
    EXPECT_EQ(after.found, before.found);
    EXPECT_EQ(after.hinted, before.hinted);
    EXPECT_EQ(after.grey, before.grey);
    EXPECT_EQ(after.strokes, before.strokes);
    // The stroke count leaves hint plates out, so the plate of the hinted word is looked up
    // separately.
    EXPECT_NE(LinesController::Instance()->HintLineOf(words[1]), nullptr);
    // The rest of the level plays on.
    ASSERT_NO_FATAL_FAILURE(DrawWord(words[1]));
    ASSERT_NO_FATAL_FAILURE(DrawWord(words[2]));
    // The hinted word counted as found only after it was drawn: one from before the restart and
    // two after it make three.
    EXPECT_EQ(MatchedWordHandler::Instance->matchedLevelWord.size(), 3u);
}

TEST_F(SearchBoardPlayTest, TheBoardSettingDefaultsToTheLetterBlocks) {
    // The set-up stored the word-search board, so the key is removed to see the default.
    engine::PlayerPrefs::DeleteKey(BoardSetting::kKey);
    EXPECT_EQ(BoardSetting::Current(), BoardKind::Blocks);
    // An unknown name falls back to the letter blocks as a missing one does, but also leaves a
    // message in the log.
    engine::PlayerPrefs::SetString(BoardSetting::kKey, "tiles");
    EXPECT_EQ(BoardSetting::Current(), BoardKind::Blocks);
    EXPECT_TRUE(log_->Contains("the letter-block board is shown"));
    // The unknown name is still stored here, so the fallback is also checked on the board that is
    // actually built.
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    EXPECT_NE(game().Find("Play/GamePanel/Board"), nullptr);
    EXPECT_EQ(game().Find("Play/GamePanel/SearchBoard"), nullptr);
}

}  // namespace
