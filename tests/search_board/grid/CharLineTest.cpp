/*
 * Checks the walkers that step from one grid point to another, along with the small coordinate and
 * cell types of the same grid. A walker comes from newInstance with a start, an end and a
 * direction code, and Advance must succeed before Current gives the first point. Walk drains a
 * walker in this way, so a test that calls it goes on with a finished walker.
 */
#include "search_board/grid/CharLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/marks/Direction.h"
#include "search_board/grid/Coordinate2D.h"
#include "search_board/grid/LayoutItem.h"

namespace {

// The cap ends an endless walk at 101 points, since the size is tested after the push.
std::vector<Point> Walk(CharLine& line) {
    std::vector<Point> points;
    while (line.Advance()) {
        points.push_back(line.Current());
        if (points.size() > 100) break;  // a walker that never ends
    }
    return points;
}

TEST(CharLineTest, WalksEveryPointFromStartToEnd) {
    struct Case {
        Point start, end;
        std::vector<Point> points;
    };
    const std::vector<Case> cases = {
        {{2, 2}, {2, 2}, {{2, 2}}},
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {{1, 3}, {1, 1}, {{1, 3}, {1, 2}, {1, 1}}},
        {{3, 3}, {0, 0}, {{3, 3}, {2, 2}, {1, 1}, {0, 0}}},
        {{0, 3}, {3, 0}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        {{4, 0}, {2, 2}, {{4, 0}, {3, 1}, {2, 2}}},
        {{0, 0}, {0, 2}, {{0, 0}, {0, 1}, {0, 2}}},
        {{2, 0}, {0, 0}, {{2, 0}, {1, 0}, {0, 0}}},
        {{0, 0}, {1, 1}, {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        auto line = CharLine::newInstance(c.start, c.end, Direction::getDirection(c.start, c.end));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(Walk(*line), c.points) << c.start.ToString() << " -> " << c.end.ToString();
    }
}

// (0, 0) to (3, 1) lies on none of the eight lines. The gap of 3 still allows four advances, but
// the step is (0, 0), so the start comes out four times.
TEST(CharLineTest, InvalidWalkerStaysOnItsStart) {
    auto line = CharLine::newInstance({0, 0}, {3, 1}, Direction::INVALID);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gap(), 3);
    EXPECT_EQ(Walk(*line), std::vector<Point>(4, Point(0, 0)));
}

TEST(CharLineTest, AFinishedWalkerChangesNothing) {
    auto line = CharLine::newInstance({0, 0}, {1, 0}, Direction::EAST);
    Walk(*line);
    EXPECT_FALSE(line->Advance());
    EXPECT_EQ(line->Current(), Point(1, 0));
    EXPECT_EQ(line->index(), 1);
}

// The second walk goes on from the point reached: its first advance yields (2, 0) unmoved, then
// come (3, 0) and (4, 0), past the end given at creation.
TEST(CharLineTest, ResetOnlyRewindsTheIndex) {
    auto line = CharLine::newInstance({0, 0}, {2, 0}, Direction::EAST);
    Walk(*line);
    line->Reset();
    EXPECT_EQ(line->index(), -1);
    EXPECT_EQ(line->Current(), Point(2, 0));
    EXPECT_EQ(Walk(*line), (std::vector<Point>{{2, 0}, {3, 0}, {4, 0}}));
}

TEST(CharLineTest, CodesOutsideTheTableMakeNoWalker) {
    EXPECT_EQ(CharLine::newInstance({0, 0}, {1, 0}, -1), nullptr);
    EXPECT_EQ(CharLine::newInstance({0, 0}, {1, 0}, 9), nullptr);
}

TEST(Coordinate2DTest, NeighboursAndEquality) {
    const Coordinate2D c(3, 4);
    EXPECT_EQ(c.Left(), Coordinate2D(2, 4));
    EXPECT_EQ(c.Right(), Coordinate2D(4, 4));
    // Top adds one to y here, the reverse of Direction::NORTH, whose step is (0, -1).
    EXPECT_EQ(c.Top(), Coordinate2D(3, 5));
    EXPECT_EQ(c.Bottom(), Coordinate2D(3, 3));
    EXPECT_FALSE(c.Equals(nullptr));
    EXPECT_NE(Coordinate2D(1, 2), Coordinate2D(2, 1));
    Coordinate2D d;
    d.Set(c);
    EXPECT_EQ(d, c);
    EXPECT_FLOAT_EQ(d.fx(), 3.0f);
}

TEST(LayoutItemTest, EveryWriteIsCounted) {
    LayoutItem item;
    EXPECT_EQ(item.Key(), 0);
    item.SetKey(u'A');
    item.SetKey(u'A');
    EXPECT_EQ(item.Key(), u'A');
    // Num counts writes and not changes: the same letter set twice gives 2.
    EXPECT_EQ(item.Num, 2);
}

}  // namespace
