/*
 * Builds the running game for a test and moves it to a known place by waiting on its state and
 * clicking its buttons. SetUp and Restart both make a world, close the servers, create the driver
 * and register the scenes; loading a scene is left to the helpers. These build on each other:
 * ReachPlay goes through ReachHome, which goes through LoadThroughLoadingScene. A failed ASSERT
 * leaves just the function it stands in, so calls to the helpers are wrapped in
 * ASSERT_NO_FATAL_FAILURE to stop the caller too.
 */
#include "screens/support/GameFixture.h"

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "screens/scenes/GameScenes.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "services/sync/FacebookModel.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace screens_test {

void GameFixture::SetUp() {
    WorldFixture::SetUp();
    UseClosedServers();
    driver_ = std::make_unique<testing_support::GameDriver>(world());
    screens::RegisterGameScenes(world());
}

void GameFixture::TearDown() {
    // The driver was made over this world, so it goes before the world does.
    driver_.reset();
    WorldFixture::TearDown();
    GameConfig::SetHostOverride("");
    FacebookModel::SetHostOverride("");
}

void GameFixture::UseClosedServers() {
    GameConfig::SetHostOverride(kClosedServer);
    FacebookModel::SetHostOverride(kClosedServer);
}

void GameFixture::Restart() {
    driver_.reset();
    world_.reset();
    // Runs between the two worlds, so the old one is gone before the store restarts and the new
    // one starts on the restarted store.
    RestartStore();
    world_ = std::make_unique<engine::World>();
    UseClosedServers();
    driver_ = std::make_unique<testing_support::GameDriver>(world());
    screens::RegisterGameScenes(world());
}

SceneType GameFixture::Presented() {
    ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
    // Either pointer may be null while scenes are still loading, and the waits below poll this
    // from the first frame on.
    UISceneStateMachine* state = manager ? manager->PresentingSceneFSM() : nullptr;
    return state ? state->type : SceneType::Undefined;
}

bool GameFixture::TextsLoaded() {
    const auto texts = GameData::Texts();
    return texts && texts->language_play.has_value();
}

WordBlocksLetterLayout* GameFixture::Board() {
    return WordBlocksLetterLayout::Existing();
}

void GameFixture::OpenMainScene() {
    world().LoadSceneNow(screens::kMainScene);
    // Both conditions are needed: the texts come from a worker thread and may arrive after home is
    // presented.
    ASSERT_TRUE(
        game().RunUntil([] { return TextsLoaded() && Presented() == SceneType::Home; }, 20));
    game().Advance(2);
}

void GameFixture::LoadThroughLoadingScene(const std::function<void()>& onMainScene) {
    world().LoadSceneNow(screens::FirstScene());
    ASSERT_TRUE(
        game().RunUntil([this] { return world().activeSceneName() == screens::kMainScene; }, 10));
    if (onMainScene) onMainScene();
    ASSERT_TRUE(
        game().RunUntil([] { return TextsLoaded() && Presented() == SceneType::Home; }, 20));
}

void GameFixture::ReachHome() {
    ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene());
    game().Advance(2);
    // Requires the popup of a new day, so this helper fails on a second run of the same day.
    ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/CloseBtn"));
    game().Advance(2);
    ASSERT_EQ(game().Find("Popups/DailyReward"), nullptr);
    ASSERT_EQ(Presented(), SceneType::Home);
}

void GameFixture::ReachPlay() {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1.5);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 1);
}

void GameFixture::FindWord(int index) {
    WordBlocksLetterLayout* board = Board();
    ASSERT_NE(board, nullptr);
    const auto* blocks = board->wordLayoutDic.Find(index);
    ASSERT_NE(blocks, nullptr) << "word " << index;
    ASSERT_NO_FATAL_FAILURE(game().Drag(*blocks));
    game().Advance(1);
}

void GameFixture::FindEveryWord() {
    const WordLevel* level = GameInfoHolder::Instance->currentLevel();
    ASSERT_NE(level, nullptr);
    for (size_t w = 0; w < level->puzzleItems.size(); ++w)
        ASSERT_NO_FATAL_FAILURE(FindWord(static_cast<int>(w)));
}

}  // namespace screens_test
