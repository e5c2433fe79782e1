/*
 * Leads the game through its screens and calls the visitor at each stop once the stop has had time
 * to settle. TourLetterBlocks needs the first start of a new day, because it asserts the daily
 * reward; the other two tours use ReachHomeAgain, which accepts a start with or without it.
 * TourAll therefore runs the letter blocks first and restarts the game over its saved values
 * before each further tour. Most stops are reached by clicks and drags, while popups, lists and
 * guide panels are opened directly.
 */
#include "screens/support/SceneTour.h"

#include "board/verdict/MatchedWordHandler.h"
#include "platform/engine/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/guide/GuideViewController.h"
#include "screens/scenes/GameScenes.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "state/app/BoardSetting.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace screens_test {
namespace {

constexpr const char* kGuides[] = {
    GuideViewController::kFirstEnterGameNew,
    GuideViewController::kTitleThemeGuide,
    GuideViewController::kFirstEnterGame2,
    GuideViewController::kBonusWordFirstFoundGuide,
    GuideViewController::kFreeCoinsRewardVideoPanel,
    GuideViewController::kUseWholewordGuide,
    GuideViewController::kUseShuffleOrHintGuide,
    GuideViewController::kUseHintGuide,
    GuideViewController::kChallengeWordFirstFoundGuide,
    GuideViewController::kFirstCompleteOneSeries,
};

}  // namespace

void SceneTour::TourLetterBlocks(const Visit& visit) {
    world().LoadSceneNow(screens::FirstScene());
    game().Frame(2);
    visit("loading");
    // Loads the loading scene a second time from its beginning; the first load served the
    // "loading" stop.
    ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene());
    game().Advance(2);
    ASSERT_NE(game().Find("Popups/DailyReward"), nullptr);
    visit("daily_reward");
    ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/CloseBtn"));
    game().Advance(2);
    ASSERT_EQ(Presented(), SceneType::Home);
    visit("home");

    // Every other popup, opened over home one at a time.
    engine::GameObject* popups = world().Find("Popups");
    ASSERT_NE(popups, nullptr);
    for (int i = 0; i < popups->transform()->childCount(); ++i) {
        // Children are taken by index from the canvas, so a popup added there is visited without a
        // change here.
        engine::GameObject* popup = popups->transform()->GetChild(i)->gameObject();
        if (popup->name() == "DailyReward") continue;
        popup->SetActive(true);
        game().Advance(1);
        visit("popup_" + popup->name());
        // Closed again before the next one opens, so that two popups do not cover each other at a
        // stop.
        popup->SetActive(false);
        game().Advance(0.5);
    }

    ApplicationSceneManager::Instance->SwitchToSelectChapterScene();
    game().Advance(1.5);
    visit("chapter_select");
    ApplicationSceneManager::Instance->SwitchToSelectLevelScene();
    game().Advance(1.5);
    visit("level_select");
    // Back to home, because PressPlay clicks a button of the home screen.
    ApplicationSceneManager::Instance->SwitchToHomeScene();
    game().Advance(1.5);

    // Level 1 with its first-play tutorial, which leaves the board in play.
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    visit("tutorial");
    ASSERT_NO_FATAL_FAILURE(FindWord(0));
    game().Advance(1);
    visit("tutorial_word_found");
    const WordLevel* level = GameInfoHolder::Instance->currentLevel();
    ASSERT_NE(level, nullptr);
    // Starts at 1 because word 0 was found for the stop above; a level of three words drags words
    // 1 and 2 here.
    for (size_t w = 1; w < level->puzzleItems.size(); ++w)
        ASSERT_NO_FATAL_FAILURE(FindWord(static_cast<int>(w)));
    ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5))
        << "level " << GameInfoHolder::Instance->currentLevel()->order << ", "
        << MatchedWordHandler::Instance->matchedLevelWord.size() << " words found, state "
        << int(Presented());
    game().Advance(3);
    visit("level_complete");

    // Every guide panel, over the level-complete screen.
    engine::GameObject* guideCanvas = world().Find("Guide/GuideCanvas");
    ASSERT_NE(guideCanvas, nullptr);
    const auto clearGuides = [&] {
        // The destruction has to be immediate: the loop ends when childCount reaches 0, and a
        // destruction put off to the end of the frame would leave the count unchanged.
        while (guideCanvas->transform()->childCount() > 0)
            world().DestroyImmediate(guideCanvas->transform()->GetChild(0)->gameObject());
    };
    // Panels are made straight from their templates, without the events that bring them up in
    // play, and each is cleared before the next is made.
    for (const char* guide : kGuides) {
        ASSERT_NE(
            world().Instantiate(GuideViewController::TemplatePath(guide), guideCanvas->transform()),
            nullptr)
            << guide;
        game().Advance(1);
        visit(std::string("guide_") + guide);
        clearGuides();
        game().Frame();
    }
    game().Advance(1);
}

void SceneTour::PressPlay() {
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1.5);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
}

void SceneTour::ReachHomeAgain() {
    ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene());
    game().Advance(2);
    // The daily reward comes only on a new day: not after the first run.
    if (game().Find("Popups/DailyReward")) {
        ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/CloseBtn"));
        game().Advance(2);
    }
}

void SceneTour::TourPlay(const Visit& visit) {
    // Written before the scenes load, so that level 1 starts without its tutorial over the board.
    engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
    ASSERT_NO_FATAL_FAILURE(ReachHomeAgain());
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    ASSERT_NO_FATAL_FAILURE(FindWord(0));
    game().Advance(1);
    visit("play");
}

void SceneTour::TourSearchBoard(const Visit& visit) {
    // The board kind and the test mode are set before loading, so the scenes come up with the
    // search board and the developer panel, whose presence is asserted at home.
    BoardSetting::Set(BoardKind::WordSearch);
    GameConfig::TestMode = true;
    engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
    ASSERT_NO_FATAL_FAILURE(ReachHomeAgain());
    ASSERT_NE(game().Find("Developer/Panel"), nullptr);
    visit("developer_home");
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    visit("search_board");
}

void SceneTour::TourAll(const Visit& visit) {
    ASSERT_NO_FATAL_FAILURE(TourLetterBlocks(visit));
    Restart();
    ASSERT_NO_FATAL_FAILURE(TourPlay(visit));
    Restart();
    ASSERT_NO_FATAL_FAILURE(TourSearchBoard(visit));
}

}  // namespace screens_test
