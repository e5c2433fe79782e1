#pragma once
// A small play scene for the found-word marks: the progress store and the
// level in play, the verdict hub, the found-word lines (made before the
// board, as the play scene makes them) and the board controller, plus a few
// stand-in block rectangles and word-search keys.
#include <map>
#include <string>

#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/marks/GameLine.h"
#include "board/marks/LinesController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "support/WorldFixture.h"

class GameData;
class GameInfoHolder;

namespace marks_test {

class MarksFixture : public testing_support::WorldFixture {
  protected:
    void SetUp() override;

    // The level in play and the newest unlocked level.
    void PlayLevel(int order, int unlockLevel);
    // A block rectangle on the board panel at a panel position.
    engine::GameObject* MakeBlock(engine::Vector2 at);
    // A word-search key at grid point (x, y), placed on the lines' canvas.
    engine::Transform* MakeKey(int x, int y, engine::Vector2 anchored);
    // Fills the word-search hooks from the keys made so far.
    void UseWordSearchKeys(float keySize);

    GameData* data = nullptr;
    GameInfoHolder* holder = nullptr;
    PickupedLetterHandler* picker = nullptr;
    MatchedWordHandler* words = nullptr;
    LinesController* lines = nullptr;
    WordBlocksLetterLayout* board = nullptr;
    engine::Transform* panel = nullptr;
    std::map<std::pair<int, int>, engine::Transform*> keys;
    std::map<std::string, int> entryColor;  // target-list colour index by word
    std::map<std::string, std::pair<int, int>> firstKey;
    std::vector<std::pair<std::string, int>> hintedKeys;
};

}  // namespace marks_test
