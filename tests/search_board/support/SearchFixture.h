#pragma once
// A play scene for the word-search board's tests: the state services with
// prices in the configuration, the in-level hub, the gate, the verdict and
// word lists, the line colours, an interface canvas with its event system fed
// by scripted input, and the board itself as the game builds it
// (search_board::BuildBoard). The screens' notifications come from `screens`;
// levels are given by the test; drags go through real hit-testing.
#include <memory>
#include <string>
#include <vector>

#include "board/FakeScreens.h"
#include "search_board/SearchBoardTemplate.h"
#include "support/GameDriver.h"
#include "support/WorldFixture.h"

class GameConfig;
class GameController;
class GameData;
class GameEventController;
class GameInfoHolder;
class GestureController;
class LevelData;
class LinesController;
class MatchedWordHandler;
class PickupedLetterHandler;
class SoundManager;
class WordGestureReceiver;
namespace engine::ui {
class Button;
}

namespace search_test {

class SearchFixture : public testing_support::WorldFixture {
  protected:
    static constexpr float kHintPrice = 60;
    static constexpr float kFanPrice = 100;

    void SetUp() override;
    void TearDown() override;

    // The levels of the test (orders from 1), the level in play and the newest
    // unlocked one; then one frame so that every Start ran.
    void UseLevels(const std::vector<std::string>& lines, int playing = 1, int unlocked = 0);
    // The play view appears: the grid, then the list; then a frame.
    void EnterPlay();

    WordGestureReceiver* Key(int x, int y) const;
    // The keys of a placed word, first letter first.
    std::vector<WordGestureReceiver*> KeysOf(const std::string& word) const;
    // Draws a line over the word's keys (press on the first, through each, release).
    void DrawWord(const std::string& word);
    // Press on one key, move to the others, release.
    void Draw(const std::vector<WordGestureReceiver*>& keys);

    std::vector<std::string> Sounds() const;
    void ClearSounds();

    search_board::BoardParts parts;
    GameEventController* hub = nullptr;
    GestureController* gate = nullptr;
    GameController* gameController = nullptr;
    PickupedLetterHandler* picker = nullptr;
    MatchedWordHandler* words = nullptr;
    GameData* data = nullptr;
    GameInfoHolder* holder = nullptr;
    LevelData* levels = nullptr;
    SoundManager* sound = nullptr;
    GameConfig* config = nullptr;
    LinesController* lines = nullptr;
    engine::ui::Button* fanButton = nullptr;
    std::unique_ptr<testing_support::GameDriver> driver;
    board_test::FakeScreens screens;
    int failedHints = 0;
    int failedFans = 0;
    int completedLevels = 0;
};

}  // namespace search_test
