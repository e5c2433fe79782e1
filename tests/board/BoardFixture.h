#pragma once
// A play scene for board tests: the state services, the in-level hub, the
// gate, the verdict and word lists, an interface canvas with its event
// system fed by scripted input, and the board controller on a panel. Levels
// are given by the test; pointer drags go through real hit-testing; the
// screens' notifications come from `screens`.
#include <memory>
#include <string>
#include <vector>

#include "board/FakeScreens.h"
#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/hub/GameController.h"
#include "board/hub/GameEventController.h"
#include "board/hub/GestureController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "state/data/WordLevel.h"
#include "support/GameDriver.h"
#include "support/WorldFixture.h"

class GameData;
class GameInfoHolder;
class LevelData;
class SoundManager;

namespace board_test {

struct Cell {
    int row;
    int column;
};

class BoardFixture : public testing_support::WorldFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The levels of the test (orders from 1), the stored level and the
    // newest unlocked one; then one frame so that every Start ran.
    void UseLevels(const std::vector<std::string>& lines, int playing = 1);
    // The play screen appears: the board's level start.
    void EnterPlay();
    // Lays the current level's words out by hand on a board of rows x columns:
    // cells[w][k] is the cell of letter k of word w. Then the views, as at a
    // level start.
    void PlaceWords(int rows, int columns, const std::vector<std::vector<Cell>>& cells);

    // The block that shows letter `k` of word `w`.
    WordBlocksLetter* BlockOf(int word, int letter) const;
    std::vector<WordBlocksLetter*> WordBlocks(int word) const;
    // The block on a board cell, or null.
    WordBlocksLetter* BlockAt(int row, int column) const;

    // Pointer steps of one frame each, through the driver.
    void Press(const WordBlocksLetter* block) { driver->Press(block->transform()); }
    void MoveTo(const WordBlocksLetter* block) { driver->MoveTo(block->transform()); }
    void Release() { driver->Release(); }
    // Press on the first block, move over the others one frame each, release.
    void Drag(const std::vector<WordBlocksLetter*>& path) { driver->Drag(path); }
    // Spells the word by dragging over its own blocks.
    void DragWord(int word);

    std::vector<std::string> Sounds() const;
    void ClearSounds();

    WordBlocksLetterLayout* board = nullptr;
    engine::Transform* panel = nullptr;
    GameEventController* hub = nullptr;
    GestureController* gate = nullptr;
    GameController* gameController = nullptr;
    PickupedLetterHandler* picker = nullptr;
    MatchedWordHandler* words = nullptr;
    GameData* data = nullptr;
    GameInfoHolder* holder = nullptr;
    LevelData* levels = nullptr;
    SoundManager* sound = nullptr;
    std::unique_ptr<testing_support::GameDriver> driver;
    // The play screen, popups and guides as the board hears them.
    FakeScreens screens;
};

}  // namespace board_test
