/*
 * Checks the grid of letter cells that layouts are built on: how cells link to their neighbours,
 * and what copying, clearing, rebuilding and resetting do to the cells and links. A cell refers to
 * its neighbours by pointers into its own map, once in fixed direction order and twice in a shared
 * random order, so the tests compare addresses as well as values. The last two tests work on the
 * shared LetterGraph::letterMap, while the others build a map of their own.
 */
#include "board/layout/LetterGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/engine/Random.h"
#include "platform/engine/ResetRegistry.h"

namespace {

class LetterGraphTest : public ::testing::Test {
  protected:
    // Neighbour order is drawn from the global generator, so a fixed seed gives each test the same
    // graphs whichever tests ran before it.
    void SetUp() override { engine::Random::InitState(11); }
};

TEST_F(LetterGraphTest, NeighboursFollowTheDirectionsAndEndAtTheEdges) {
    LetterMap map = LetterGraph::GetLetterMap();
    for (int row = 0; row < LetterMap::kRows; ++row) {
        for (int column = 0; column < LetterMap::kColumns; ++column) {
            const LetterVertex& cell = map[row][column];
            EXPECT_EQ(cell.heightIndex, row);
            EXPECT_EQ(cell.widthIndex, column);
            // The index is the direction number: 0 left, 1 right, 2 up, 3 down. A direction that
            // leads off the grid keeps its slot as a null pointer, so code that indexes by
            // direction must test for null, while the two lists simply leave that neighbour out.
            const int expected[4][2] = {
                {row, column - 1}, {row, column + 1}, {row - 1, column}, {row + 1, column}};
            std::set<const LetterVertex*> existing;
            for (int d = 0; d < 4; ++d) {
                const auto [r, c] = expected[d];
                const LetterVertex* want = LetterMap::Contains(r, c) ? &map.At(r, c) : nullptr;
                EXPECT_EQ(cell.OrderReachableVertex[d], want) << row << "," << column << " d" << d;
                if (want != nullptr) existing.insert(want);
            }
            // Both lists hold exactly the existing neighbours, in one shared order.
            EXPECT_EQ(std::set<const LetterVertex*>(cell.reachableVertex.begin(),
                                                    cell.reachableVertex.end()),
                      existing);
            // The set comparison above ignores order. This one needs equal length and equal order,
            // so the two lists cannot be shuffled separately.
            EXPECT_TRUE(std::equal(cell.reachableVertex.begin(), cell.reachableVertex.end(),
                                   cell.connectedVertex.begin(), cell.connectedVertex.end()));
            EXPECT_TRUE(cell.isRechable);
            EXPECT_EQ(cell.belongIndex, -1);
            EXPECT_EQ(cell.reachIndex, -1);
        }
    }
    // A corner has two neighbours, an edge cell three and an inner cell four. Sizes also reveal a
    // neighbour listed twice, which the sets would hide.
    EXPECT_EQ(map[0][0].reachableVertex.size(), 2u);
    EXPECT_EQ(map[0][5].reachableVertex.size(), 3u);
    EXPECT_EQ(map[6][5].reachableVertex.size(), 4u);
}

TEST_F(LetterGraphTest, NeighbourOrderIsDrawnAtRandom) {
    // Over the inner cells of one graph more than one order shows up.
    LetterMap map = LetterGraph::GetLetterMap();
    std::set<std::vector<int>> orders;
    for (int row = 1; row < LetterMap::kRows - 1; ++row) {
        for (int column = 1; column < LetterMap::kColumns - 1; ++column) {
            std::vector<int> order;
            // Turns each neighbour into an offset that does not depend on the cell: left -1, right
            // 1, up -10, down 10. Cells with the same order then give the same vector, and at most
            // 24 orders are possible.
            for (const LetterVertex* n : map[row][column].reachableVertex)
                order.push_back((n->heightIndex - row) * 10 + (n->widthIndex - column));
            orders.insert(order);
        }
    }
    EXPECT_GT(orders.size(), 5u);
}

TEST_F(LetterGraphTest, CopyPointsIntoItself) {
    LetterMap original = LetterGraph::GetLetterMap();
    original.At(3, 4).Take("Q", 2, 1);
    // Cells are linked by pointers, so a copy has to re-aim them at its own cells. Links left on
    // the original would make a walk over the copy mark cells of the original, or dangle once the
    // original is gone.
    const LetterMap copy = original;
    EXPECT_EQ(copy.At(3, 4).letter, "Q");
    EXPECT_EQ(copy.At(3, 4).letterCode, U'Q');
    for (int row = 0; row < LetterMap::kRows; ++row) {
        for (int column = 0; column < LetterMap::kColumns; ++column) {
            const LetterVertex& cell = copy.At(row, column);
            for (int d = 0; d < 4; ++d) {
                const LetterVertex* n = cell.OrderReachableVertex[d];
                if (n == nullptr) continue;
                // Compares addresses, since a neighbour in the original has the same row and
                // column and would look right by value.
                EXPECT_EQ(n, &copy.At(n->heightIndex, n->widthIndex));
            }
            for (const LetterVertex* n : cell.reachableVertex)
                EXPECT_EQ(n, &copy.At(n->heightIndex, n->widthIndex));
            for (const LetterVertex* n : cell.connectedVertex)
                EXPECT_EQ(n, &copy.At(n->heightIndex, n->widthIndex));
        }
    }
}

TEST_F(LetterGraphTest, ClearEmptiesEveryCellAndKeepsTheNeighbours) {
    LetterMap map = LetterGraph::GetLetterMap();
    LetterVertex& cell = map.At(12, 11);
    cell.Take("Ж", 4, 3);
    cell.reachIndex = 2;
    // Taking one direction out makes the refill to four visible after the clear.
    cell.containDiretions.Remove(1);
    // A copy of the list from before the clear. The comparison at the end is ordered, so Clear
    // must neither redraw the neighbour order nor move the cells.
    const auto neighbours = cell.reachableVertex;

    LetterGraph::Clear(map);

    EXPECT_TRUE(cell.isRechable);
    EXPECT_EQ(cell.letter, "");
    EXPECT_EQ(cell.letterCode, 0u);
    EXPECT_EQ(cell.belongIndex, -1);
    EXPECT_EQ(cell.wordIndex, 0);
    EXPECT_EQ(cell.reachIndex, -1);
    EXPECT_EQ(cell.containDiretions.size(), 4u);
    EXPECT_TRUE(std::equal(neighbours.begin(), neighbours.end(), cell.reachableVertex.begin(),
                           cell.reachableVertex.end()));
}

TEST_F(LetterGraphTest, InitReplacesTheCurrentGraph) {
    LetterGraph::letterMap.At(0, 0).Take("A", 0, 0);
    LetterGraph::Init();
    EXPECT_TRUE(LetterGraph::letterMap.At(0, 0).isRechable);
    // The links must lead into letterMap itself and not into a map it was built from. Cell (0, 1)
    // is the right-hand neighbour of (0, 0).
    EXPECT_EQ(LetterGraph::letterMap.At(0, 0).OrderReachableVertex[LetterVertex::kRight],
              &LetterGraph::letterMap.At(0, 1));
}

TEST_F(LetterGraphTest, WorldTeardownLeavesAPlainGraph) {
    LetterGraph::Init();
    LetterGraph::letterMap.At(2, 2).Take("A", 0, 0);
    // The graph is static and outlives a single world, so a letter left in it would still be there
    // for the next user. The reset has to reach it through the registry, without a direct call to
    // LetterGraph.
    engine::ResetRegistry::ResetAll();
    EXPECT_TRUE(LetterGraph::letterMap.At(2, 2).isRechable);
    EXPECT_EQ(LetterGraph::letterMap.At(2, 2).letter, "");
}

}  // namespace
