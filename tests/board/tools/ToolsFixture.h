#pragma once
// A board of three hand-placed words with the paid tools wired: prices in the
// configuration, the coin rules, the found-word lines, the picked-word label,
// and the hint, whole-word and label rectangles on a canvas of their own.
#include <string>
#include <vector>

#include "board/BoardFixture.h"

class GameConfig;
class LinesController;
class PickupLetterTextController;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace board_test {

class ToolsFixture : public BoardFixture {
  protected:
    static constexpr float kHintPrice = 60;
    static constexpr float kFanPrice = 100;

    void SetUp() override;

    // BEAR on row 0, WOLF on row 1, HORSE on row 2 (left to right).
    void PlaceThreeWords();
    void Hint();
    void Fan();
    // Flags of every block of a word, in path order.
    std::vector<bool> Hinted(int word) const;
    std::vector<bool> Found(int word) const;
    std::string LabelText() const;
    bool HintButtonOn() const;

    GameConfig* config = nullptr;
    LinesController* lines = nullptr;
    PickupLetterTextController* label = nullptr;
    engine::ui::Text* labelText = nullptr;
    engine::ui::Button* hintButton = nullptr;
    int failedHints = 0;
    int failedFans = 0;
    int usedHints = 0;
};

}  // namespace board_test
