#pragma once
// The word-search board's objects, built in code: the template that the play
// screen's scene builder places (and the tests build alone).
//   "List"  - the target-word list (LetterGridLayout): "TitleBG" with "Text",
//             "Rows/Row0".."Row2" holding the entries "Entry_<word>",
//             "HintMarker", the entry pool;
//   "Tray"  - the grid (LetterTray), drawn in this order: "Plate"; "Strokes"
//             (the found-word strokes and hint marks, "Lines", and the
//             selection line, "SelectLine/Line"); "Keys" with the keys
//             "Key_<x>_<y>"; the key pool; "FanEffect"; "Appear", "Disappear";
//   "Older" - the older selection line and one older grid cell;
// and on the overlay (drawn above the rest of the screen): "WordFlight" with
// "Letter0".."Letter11", and "Encourage" with its "Ribbon".
// The keys draw over the strokes, so a hinted word's white first letter
// shows on its hint mark. Every template the board makes from is registered.
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectId.h"

class EncourageCtrl;
class FlyWordController;
class LetterGridLayout;
class LetterTray;

namespace search_board {

struct BoardParts {
    engine::GameObject* root = nullptr;
    LetterGridLayout* list = nullptr;
    LetterTray* tray = nullptr;
    FlyWordController* flight = nullptr;
    EncourageCtrl* praise = nullptr;
};

// The grid's plate reaches this far beyond its keys: below (with its shadow;
// the grid sits this high above the board's bottom), and above.
inline constexpr float kPlateBelow = 40;
inline constexpr float kPlateAbove = 24;

// The list at the top of `root` (`root`'s width), the grid anchored at its
// bottom centre; `fanButton` is the play screen's fan button.
BoardParts BuildBoard(engine::GameObject* root, engine::GameObject* overlay,
                      engine::ObjectId fanButton);

}  // namespace search_board
