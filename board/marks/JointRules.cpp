/*
 * Turns one block's surroundings in the letter map into the list of joint pieces to draw around
 * it. ResetRectPlan drives the work: SideList finds the same-word sides, then two passes of
 * WalkTurns sort each turn by who owns its diagonal cell, giving a corner piece or a filler.
 * Nothing is stored between calls; the result depends only on the block, the map and the board
 * size passed in.
 */
#include "board/marks/JointRules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "board/layout/LetterMap.h"
#include "board/layout/LetterVertex.h"

namespace {

bool Has(const std::vector<int>& sides, int side) {
    return std::find(sides.begin(), sides.end(), side) != sides.end();
}

// The owner of a cell; a cell outside the map counts as no word's.
int OwnerAt(const LetterMap& map, int row, int column) {
    // The range test has to come first, as At is only asked for cells inside the map.
    if (!LetterMap::Contains(row, column)) return -1;
    return map.At(row, column).belongIndex;
}

// The turn walk shared by corner pieces and fillers: `look(code, row,
// column)` is offered each turn's diagonal cell, in corner-code order.
std::optional<std::vector<int>> WalkTurns(const std::vector<int>& sides, const LetterVertex& self,
                                          int curHeight, int curWidth,
                                          const std::function<bool(int row, int column)>& keep) {
    // "Nothing" and an empty list differ: fewer than two sides gives nothing, while two opposite
    // sides, such as up and down, give an empty list because they form no turn. ResetRectPlan
    // relies on the difference.
    if (sides.size() < 2) return std::nullopt;
    const int r = self.heightIndex;
    const int c = self.widthIndex;
    std::vector<int> codes;
    auto look = [&](int code, int row, int column) {
        if (keep(row, column)) codes.push_back(code);
    };
    // The edge tests use the current board size, so a turn whose diagonal falls off the board
    // yields neither a corner nor a filler.
    if (Has(sides, JointRules::kUp) && Has(sides, JointRules::kLeft) && r > 0 && c > 0) {
        look(JointRules::kUpLeft, r - 1, c - 1);
    }
    if (Has(sides, JointRules::kUp) && Has(sides, JointRules::kRight) && r > 0 &&
        c < curWidth - 1) {
        look(JointRules::kUpRight, r - 1, c + 1);
    }
    // Both remaining turns need the down side, so the walk can end here with what it has.
    if (!Has(sides, JointRules::kDown)) return codes;
    if (Has(sides, JointRules::kLeft) && c > 0 && r < curHeight - 1) {
        look(JointRules::kDownLeft, r + 1, c - 1);
    }
    if (!Has(sides, JointRules::kRight) || r >= curHeight - 1 || c >= curWidth - 1) return codes;
    look(JointRules::kDownRight, r + 1, c + 1);
    return codes;
}

}  // namespace

int JointRules::GetPosReferSelf(const LetterVertex& self, const LetterVertex& item) {
    // Rows are tested before columns, so a diagonal cell answers as up or down: seen from (2, 2),
    // the cell (1, 3) gives 1.
    if (std::abs(item.heightIndex - self.heightIndex) == 1) {
        return item.heightIndex < self.heightIndex ? kUp : kDown;
    }
    if (std::abs(item.widthIndex - self.widthIndex) == 1) {
        return item.widthIndex < self.widthIndex ? kLeft : kRight;
    }
    return -1;
}

std::vector<int> JointRules::SideList(const LetterVertex& self, bool isRightWord) {
    std::vector<int> sides;
    if (!isRightWord) return sides;
    for (const LetterVertex* cell : self.reachableVertex) {
        if (!cell || cell->belongIndex != self.belongIndex) continue;
        const int side = GetPosReferSelf(self, *cell);
        // Drops the -1 of a cell that is not one step away; side codes start at 1.
        if (side > 0) sides.push_back(side);
    }
    return sides;
}

std::optional<std::vector<int>> JointRules::GetAnchorType(const std::vector<int>& sides,
                                                          const LetterVertex& self,
                                                          const LetterMap& map, int curHeight,
                                                          int curWidth) {
    return WalkTurns(sides, self, curHeight, curWidth, [&](int row, int column) {
        return OwnerAt(map, row, column) != self.belongIndex;
    });
}

std::optional<std::vector<int>> JointRules::GetSucceedObj2Type(const std::vector<int>& sides,
                                                               const LetterVertex& self,
                                                               const LetterMap& map, int curHeight,
                                                               int curWidth) {
    return WalkTurns(sides, self, curHeight, curWidth, [&](int row, int column) {
        // The Contains test keeps a cell outside the map from matching a block whose own
        // belongIndex is -1, since OwnerAt answers -1 for both.
        return LetterMap::Contains(row, column) && OwnerAt(map, row, column) == self.belongIndex;
    });
}

std::optional<std::array<JointRules::Neighbour, 2>> JointRules::GetNeighbor(int anchorType) {
    // Each pair below runs from the upper row to the lower one, so the down corners name their
    // side block first.
    const Neighbour above{-1, 0, kUp};
    const Neighbour below{1, 0, kDown};
    const Neighbour left{0, -1, kLeft};
    const Neighbour right{0, 1, kRight};
    switch (anchorType) {
        case kUpLeft:
            return std::array{above, left};
        case kUpRight:
            return std::array{above, right};
        case kDownLeft:
            return std::array{left, below};
        case kDownRight:
            return std::array{right, below};
        default:
            return std::nullopt;
    }
}

JointRules::Plan JointRules::ResetRectPlan(const LetterVertex& self, bool isRightWord,
                                           const LetterMap& map, int curHeight, int curWidth) {
    Plan plan;
    plan.bridges = SideList(self, isRightWord);
    if (Has(plan.bridges, kUp)) plan.highlightSortingOrder = kHighlightOrderBelowSameWord;
    // Example: a block at (1, 1) with same-word blocks at (0, 1) and (1, 0) has sides 1 and 3. If
    // (0, 0) belongs to another word, anchorType is {1} and fillers is empty; if it belongs to the
    // same word, the two swap.
    plan.anchorType = GetAnchorType(plan.bridges, self, map, curHeight, curWidth);
    plan.fillers = GetSucceedObj2Type(plan.bridges, self, map, curHeight, curWidth)
                       .value_or(std::vector<int>{});
    // Leaving here keeps isAnchor without a value and resetShadows false, so an end block or a
    // block not found changes neither.
    if (!plan.anchorType) return plan;
    plan.isAnchor = !plan.anchorType->empty();
    plan.resetShadows = true;
    return plan;
}
