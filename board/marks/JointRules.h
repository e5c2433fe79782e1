#pragma once
// Which joint pieces a block of a found word carries, worked out from the
// cell graph alone: a bridge towards every side-by-side block of the same
// word, at each turn either a corner piece (the diagonal cell inside the turn
// belongs to another word or to none) or a filler (it belongs to the same
// word), and the two same-word blocks that a corner piece tells about itself
// a moment later. The letter block applies the result (WordBlocksLetter::
// ResetRect); these functions touch no view.
//
// Rows grow downward, so "up" is row - 1.
//   side code   neighbour          corner code   sides   diagonal
//   1 up        row - 1            1 up-left     1, 3    row - 1, column - 1
//   2 down      row + 1            2 up-right    1, 4    row - 1, column + 1
//   3 left      column - 1         3 down-left   2, 3    row + 1, column - 1
//   4 right     column + 1         4 down-right  2, 4    row + 1, column + 1
#include <array>
#include <optional>
#include <vector>

class LetterMap;
class LetterVertex;

class JointRules {
  public:
    static constexpr int kUp = 1;
    static constexpr int kDown = 2;
    static constexpr int kLeft = 3;
    static constexpr int kRight = 4;

    static constexpr int kUpLeft = 1;
    static constexpr int kUpRight = 2;
    static constexpr int kDownLeft = 3;
    static constexpr int kDownRight = 4;

    // Sorting order of a block's highlight layer: 0 under a same-word block
    // above it, 6 otherwise.
    static constexpr int kHighlightOrder = 6;
    static constexpr int kHighlightOrderBelowSameWord = 0;

    // The side code of `item` seen from `self`: rows one apart give 1 (item
    // above) or 2 (below); else columns one apart give 3 (left) or 4 (right);
    // else -1.
    static int GetPosReferSelf(const LetterVertex& self, const LetterVertex& item);

    // The sides of the same-word neighbours of a found block, in the order of
    // its reachable cells; empty for a block that is not found.
    static std::vector<int> SideList(const LetterVertex& self, bool isRightWord);

    // Corner codes of the turns whose diagonal cell is not the block's word;
    // nothing when `sides` holds fewer than 2 entries. `curHeight` and
    // `curWidth` are the board's rows and columns.
    static std::optional<std::vector<int>> GetAnchorType(const std::vector<int>& sides,
                                                         const LetterVertex& self,
                                                         const LetterMap& map, int curHeight,
                                                         int curWidth);
    // Corner codes of the turns whose diagonal cell is the block's word.
    static std::optional<std::vector<int>> GetSucceedObj2Type(const std::vector<int>& sides,
                                                              const LetterVertex& self,
                                                              const LetterMap& map, int curHeight,
                                                              int curWidth);

    // A same-word block that forms a turn with a corner block: its offset
    // from the corner block and the side it lies on as seen from there.
    struct Neighbour {
        int dRow = 0;
        int dColumn = 0;
        int pos = 0;
        bool operator==(const Neighbour&) const = default;
    };
    // The two blocks told about a corner piece of code `anchorType`; nothing
    // for a code outside 1..4.
    static std::optional<std::array<Neighbour, 2>> GetNeighbor(int anchorType);

    // Everything ResetRect builds for one block, in the order it builds it.
    struct Plan {
        std::vector<int> bridges;                    // one bridge per side, in this order
        std::optional<std::vector<int>> anchorType;  // nothing: fewer than 2 sides
        std::vector<int> fillers;
        int highlightSortingOrder = kHighlightOrder;
        // True: isAnchor set and the block drawn above its siblings; false:
        // isAnchor cleared; nothing: isAnchor kept (fewer than 2 sides).
        std::optional<bool> isAnchor;
        // The shadow pass (ResetShadow, then the neighbour pass of every corner).
        bool resetShadows = false;
    };
    static Plan ResetRectPlan(const LetterVertex& self, bool isRightWord, const LetterMap& map,
                              int curHeight, int curWidth);
};
