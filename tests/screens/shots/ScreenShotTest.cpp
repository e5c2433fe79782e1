// Screenshots of the real game at 540 x 960 from the software renderer,
// compared byte for byte with the committed references: home, the play
// screen of level 1 with one word found, and the level-complete screen
// after level 1. The clock is fixed, random is seeded, and every wait for
// the worker threads is followed by a fixed run of frames, so the same
// build draws the same bytes. After an intended change of the screens, run
// with TESSALY_UPDATE_REFERENCES=1 and look at every file.
#include <gtest/gtest.h>

#include <string>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/verdict/MatchedWordHandler.h"
#include "platform/device/Screen.h"
#include "platform/engine/DateTime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiRenderer.h"
#include "screens/support/GameFixture.h"
#include "search_board/tray/LetterTray.h"
#include "search_board/tray/WordGestureReceiver.h"
#include "state/app/BoardSetting.h"
#include "state/app/GUIEventHandler.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "support/ReferenceImage.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const engine::Color kBackdrop{0.08f, 0.09f, 0.12f, 1};

class ScreenShotTest : public screens_test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        if (!engine::ui::UiFonts::Get().HasFamily("Sans")) {
            GTEST_SKIP() << "no Sans font (fonts-dejavu-core)";
        }
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::Screen::Reset();
    }

    // Renders the frame and compares it with the reference `name`.
    void ExpectMatchesReference(const std::string& name) {
        EXPECT_TRUE(testing_support::FrameMatchesReference(
            world(), kWidth, kHeight, testing_support::ReferenceImagePath("screens", name),
            kBackdrop));
    }

    // Fixed on a Monday morning: the first start is a new day (the daily
    // reward comes up) and no launch offer is due at this hour.
    engine::FakeClock clock_{engine::DateTime::Make(2026, 3, 2, 9, 30, 0)};
};

TEST_F(ScreenShotTest, Home) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ExpectMatchesReference("home");
}

// The daily reward of the first start, its boxes closed.
TEST_F(ScreenShotTest, DailyReward) {
    ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene());
    // The picture is taken a fixed time after the popup came.
    ASSERT_TRUE(game().RunUntil([this] { return game().Find("Popups/DailyReward"); }, 5));
    game().Advance(1);
    ExpectMatchesReference("daily_reward");
}

TEST_F(ScreenShotTest, Settings) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_TRUE(game().Click("HUD/Btn1"));
    game().Advance(1);
    ASSERT_NE(game().Find("Popups/Settings"), nullptr);
    ExpectMatchesReference("settings");
}

// The shop from the coin counter: the four packs without the extra rows.
TEST_F(ScreenShotTest, Shop) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_TRUE(game().Click("HUD/Btn3"));
    game().Advance(1);
    ASSERT_NE(game().Find("Popups/Shop"), nullptr);
    ExpectMatchesReference("shop");
}

// The rating dialog with three of its five stars chosen.
TEST_F(ScreenShotTest, RateWithThreeStars) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    GUIEventHandler::Instance->DisplayRateView();
    game().Frame();
    ASSERT_TRUE(game().Click("Popups/Rate/Panel/Star2"));
    game().Advance(1);
    ExpectMatchesReference("rate");
}

TEST_F(ScreenShotTest, PlayWithOneWordFound) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_NO_FATAL_FAILURE(FindWord(0));
    game().Advance(2);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    ASSERT_FALSE(GameData::Instance->MatchLevelWordString().empty());
    ExpectMatchesReference("play_one_word");
}

// The first-play tutorial over level 1: the dimmed board with the first
// word lifted above the overlay, the step's text and the finger.
TEST_F(ScreenShotTest, FirstPlayTutorial) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    game().Advance(1);
    ASSERT_NE(game().Find("Guide/GuideCanvas/FirstEnterGame_New"), nullptr);
    ExpectMatchesReference("tutorial");
}

TEST_F(ScreenShotTest, LevelComplete) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_NO_FATAL_FAILURE(FindEveryWord());
    ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5));
    game().Advance(3);
    ExpectMatchesReference("level_complete");
}

// The board of the levels after the first is placed on the screen.
TEST_F(ScreenShotTest, NextLevelBoardIsOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_NO_FATAL_FAILURE(FindEveryWord());
    ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5));
    game().Advance(3);
    ASSERT_TRUE(game().Click("Complete/NextBtn"));
    game().Advance(3);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 2);
    WordBlocksLetterLayout* board = Board();
    ASSERT_NE(board, nullptr);
    const auto* blocks = board->wordLayoutDic.Find(0);
    ASSERT_NE(blocks, nullptr);
    for (const WordBlocksLetter* block : *blocks) {
        const engine::Vector2 p = game().WindowPoint(block->transform());
        EXPECT_TRUE(p.x > 0 && p.x < kWidth && p.y > 0 && p.y < kHeight)
            << block->Letter() << " at " << p.x << ", " << p.y;
    }
}

// The word-search board with a word found (its stroke and grey entry) and a
// hinted word (its plate and the hint mark on its first key).
TEST_F(ScreenShotTest, SearchBoardWithFoundAndHintedWords) {
    BoardSetting::Set(BoardKind::WordSearch);
    // Level 1 without its first-play tutorial, which holds the hint button back.
    engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    const std::vector<std::string> words = MatchedWordHandler::Instance->levelWord;
    ASSERT_FALSE(words.empty());
    const LetterTray::KeyList* keys = LetterTray::Instance->KeysOf(words.back());
    ASSERT_NE(keys, nullptr);
    game().Drag(*keys);
    game().Advance(2);
    ASSERT_TRUE(game().Click("HUD/Btn5"));
    game().Advance(4);
    ASSERT_EQ(MatchedWordHandler::Instance->matchedLevelWord.size(), 1u);
    ExpectMatchesReference("search_board");
}

}  // namespace
