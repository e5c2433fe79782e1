#pragma once
// A small play scene for the found-word marks: the progress store and the
// level in play, the verdict hub, the found-word lines (made before the
// board, as the play scene makes them) and the board controller, plus a few
// stand-in block rectangles and word-search keys.
#include <map>
#include <optional>
#include <string>

#include "board/FakeScreens.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/marks/GameLine.h"
#include "board/marks/IWordSearchGrid.h"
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
    // Provides the world's word-search grid over the keys of this fixture.
    void UseWordSearchKeys(float keySize);

    // The word-search grid over `keys`, `firstKey`, `entryColor` and `backWays`.
    struct KeyGrid : IWordSearchGrid {
        MarksFixture* fixture = nullptr;
        float keySize = 0;
        engine::Transform* GetLetter(int x, int y) override;
        engine::Transform* FirstKeyOfWord(const std::string& word) override;
        int EntryColorIndex(const std::string& word) override;
        void MarkFirstKeyHinted(const std::string& word, int colorIndex) override;
        float KeySize() override { return keySize; }
        std::optional<PutWay> FindBackWay(const std::string& word) override;
    };
    KeyGrid grid;
    board_test::FakeScreens screens;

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
    std::map<std::string, PutWay> backWays;  // the grid's placements by word
};

}  // namespace marks_test
