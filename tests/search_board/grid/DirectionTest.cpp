/*
 * Pins down the geometry that word placement rests on: which of eight directions joins two points,
 * the step and angle of a direction code, and where a word laid from a start ends. y grows
 * downwards, so north lowers it. Pairs of points on no common line, and codes outside the table,
 * are treated as INVALID, whose step is (0, 0) and whose angle is 0.
 */
#include "board/marks/Direction.h"

#include <gtest/gtest.h>

#include <unordered_map>

#include "board/marks/Point.h"
#include "board/marks/PutWay.h"
#include "search_board/grid/PuzzleDirection.h"

namespace {

TEST(DirectionTest, DirectionOfTwoPoints) {
    struct Case {
        Point start, end;
        int dir;
    };
    // A direction exists if one difference is zero or both are equal in size: (0, 3) to (3, 0)
    // gives 3 and -3, north-east, while (0, 0) to (2, 1) gives 2 and 1, no line. Equal points have
    // no direction either.
    const Case cases[] = {
        {{2, 2}, {2, 2}, Direction::INVALID},    {{0, 0}, {2, 1}, Direction::INVALID},
        {{3, 3}, {0, 0}, Direction::NORTH_WEST}, {{0, 3}, {3, 0}, Direction::NORTH_EAST},
        {{1, 5}, {1, 0}, Direction::NORTH},      {{0, 0}, {4, 0}, Direction::EAST},
        {{0, 0}, {2, 2}, Direction::SOUTH_EAST}, {{0, 0}, {0, 7}, Direction::SOUTH},
        {{3, 0}, {0, 3}, Direction::SOUTH_WEST}, {{4, 1}, {0, 1}, Direction::WEST},
        {{0, 0}, {-3, 1}, Direction::INVALID},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Direction::getDirection(c.start, c.end), c.dir)
            << c.start.ToString() << " -> " << c.end.ToString();
    }
}

TEST(DirectionTest, StepsAndAnglesOfEveryCode) {
    struct Case {
        int dir;
        Point step;
        int angle, rotated;
    };
    // Angles turn counter-clockwise from east. The rotated one is half a turn further, kept within
    // -180 to 180: south gives -90 + 180 = 90, north 90 + 180 = 270, which is -90. INVALID stays 0
    // both ways.
    const Case cases[] = {
        {Direction::INVALID, {0, 0}, 0, 0},          {Direction::EAST, {1, 0}, 0, 180},
        {Direction::SOUTH, {0, 1}, -90, 90},         {Direction::WEST, {-1, 0}, 180, 0},
        {Direction::NORTH, {0, -1}, 90, -90},        {Direction::SOUTH_EAST, {1, 1}, -45, 135},
        {Direction::NORTH_EAST, {1, -1}, 45, -135},  {Direction::SOUTH_WEST, {-1, 1}, -135, 45},
        {Direction::NORTH_WEST, {-1, -1}, 135, -45},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Direction::GetDirPoint(c.dir), c.step) << c.dir;
        EXPECT_EQ(Direction::GetDirAngle(c.dir, false), c.angle) << c.dir;
        EXPECT_EQ(Direction::GetDirAngle(c.dir, true), c.rotated) << c.dir;
    }
}

TEST(DirectionTest, CodesOutsideTheTableReadAsInvalid) {
    for (int dir : {-1, 9, 1000}) {
        EXPECT_EQ(Direction::GetDirPoint(dir), Point(0, 0)) << dir;
        EXPECT_EQ(Direction::GetDirAngle(dir, false), 0) << dir;
        EXPECT_EQ(Direction::GetDirAngle(dir, true), 0) << dir;
        EXPECT_EQ(Direction::GetLastPoint(PutWay("AB", 3, 4, dir, 0), 2), Point(3, 4)) << dir;
    }
}

TEST(DirectionTest, PointsAndAnglesBetweenTwoPoints) {
    EXPECT_EQ(Direction::GetDirPoint({5, 5}, {2, 8}), Point(-1, 1));
    EXPECT_EQ(Direction::GetDirAngle({5, 5}, {2, 8}), -135);
    // 0 is also the angle of EAST, so the angle alone does not show that two points share no line.
    EXPECT_EQ(Direction::GetDirAngle({0, 0}, {2, 1}), 0);
}

TEST(DirectionTest, LastPointOfAPlacement) {
    // Five letters take four steps of (-1, 1): (4 - 4, 0 + 4) = (0, 4).
    EXPECT_EQ(Direction::GetLastPoint(PutWay("APPLE", 4, 0, Direction::SOUTH_WEST, 0), 5),
              Point(0, 4));
    EXPECT_EQ(Direction::GetLastPoint(PutWay("A", 2, 2, Direction::EAST, 0), 1), Point(2, 2));
}

// (1, 2) and (2, 1) share the hash 3, so a map that holds both has to tell them apart by equality.
TEST(PointTest, EqualityDecidesWhereHashesMeet) {
    const Point a(1, 2), b(2, 1);
    EXPECT_EQ(a.GetHashCode(), 3);
    EXPECT_EQ(b.GetHashCode(), 3);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_TRUE(a.Equals(&a));

    std::unordered_map<Point, int> keys{{a, 10}, {b, 20}};
    EXPECT_EQ(keys.at(Point(1, 2)), 10);
    EXPECT_EQ(keys.at(Point(2, 1)), 20);
}

TEST(PointTest, ArithmeticAndText) {
    Point p(1, 2);
    EXPECT_EQ(p + Point(3, -4), Point(4, -2));
    // offset moves p itself, as the next check shows, whereas + left it at (1, 2).
    EXPECT_EQ(p.offset(2, 3), Point(3, 5));
    EXPECT_EQ(p, Point(3, 5));
    EXPECT_EQ(Point(-1, 7).ToString(), "x:-1 y:7");
}

TEST(PuzzleDirectionToolTest, OnlyOneIsVertical) {
    EXPECT_EQ(PuzzleDirectionTool::intToEnum(1), PuzzleDirection::Vertical);
    EXPECT_EQ(PuzzleDirectionTool::intToEnum(2), PuzzleDirection::Horizontal);
    EXPECT_EQ(PuzzleDirectionTool::intToEnum(-1), PuzzleDirection::Horizontal);
    EXPECT_EQ(PuzzleDirectionTool::enumToInt(PuzzleDirection::Vertical), 1);
}

}  // namespace
