/*
 * Checks the curve arithmetic used for GUI paths: a chain of cubic curves through anchors, a
 * quadratic curve between two points, and the single-point formulas. The chain leaves its anchors,
 * bi-points and control points in static lists, which some tests read right after the call;
 * another call in between would change what they see. The chain omits its starting anchor and ends
 * on the last one, while the quadratic path does the reverse.
 */
#include "toolkit/curves/GUIBezierPathTool.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector3;

namespace {

// Compares by component, so a failure shows which axis is off.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(GUIBezierPathToolTest, TwoPointsGiveSegmentCountPointsEndingOnTheLast) {
    const auto path = GUIBezierPathTool::bezierPathForPoints({{0, 0, 0}, {10, 0, 0}}, 5);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path.back(), Vector3(10, 0, 0));
    // The points lie at t = 1/5 to 5/5. The first has x = 10 * (3 * 0.04 - 2 * 0.008) = 1.04, so
    // none falls on the start.
    for (const Vector3& p : path) {
        EXPECT_FALSE(p == Vector3(0, 0, 0));
        EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    }
    // Strictly rising x also rules out a point given twice.
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_GT(path[i].x, path[i - 1].x);
}

TEST(GUIBezierPathToolTest, CollinearAnchorsGiveAStraightCurve) {
    const std::vector<Vector3> anchors{{0, 0, 0}, {5, 5, 0}, {10, 10, 0}};
    const auto path = GUIBezierPathTool::bezierPathForPoints(anchors, 10);
    ASSERT_EQ(path.size(), 20u);
    for (const Vector3& p : path)
        EXPECT_NEAR(p.x, p.y, 1e-4f);
    EXPECT_EQ(path.back(), anchors.back());
    // Each segment's last point is its end anchor, so index 9 of 20, the tenth point, is the
    // middle anchor.
    ExpectNear(path[9], anchors[1]);
    // Two control points per segment; the outermost two are the end anchors themselves.
    ASSERT_EQ(GUIBezierPathTool::controlPointsVectors.size(), 4u);
    EXPECT_EQ(GUIBezierPathTool::controlPointsVectors.front(), anchors.front());
    EXPECT_EQ(GUIBezierPathTool::controlPointsVectors.back(), anchors.back());
}

// The shift puts an inner anchor on the straight line between its two control points, so the curve
// passes it without a kink: (7.5,-2.5) and (12.5,2.5) have (10,0) in their middle.
TEST(GUIBezierPathToolTest, ControlPointsFollowTheBiPointRule) {
    // A right angle: (0,0) -> (10,0) -> (10,10).
    const std::vector<Vector3> anchors{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    GUIBezierPathTool::bezierPathForPoints(anchors, 4);
    // A reference to the tool's static list, good for reading this call's result until the next
    // call.
    const auto& q = GUIBezierPathTool::anchorBiPoints;
    ASSERT_EQ(q.size(), 3u);
    // Middle anchor: both neighbours 10 away, so the bi-point is halfway
    // between the two midpoints (10,5) and (5,0).
    ExpectNear(q[1], {7.5f, 2.5f, 0});
    const auto& c = GUIBezierPathTool::controlPointsVectors;
    ASSERT_EQ(c.size(), 4u);
    ExpectNear(c[0], anchors[0]);
    // M of segment 0 is (5,0); moved by P1 - Q1 = (2.5,-2.5).
    ExpectNear(c[1], {7.5f, -2.5f, 0});
    // M of segment 1 is (10,5); moved by the same offset.
    ExpectNear(c[2], {12.5f, 2.5f, 0});
    ExpectNear(c[3], anchors[2]);
}

TEST(GUIBezierPathToolTest, CoinFlightPathHasTenPointsAndReplacesTheAnchors) {
    // Leaves the static lists filled from four anchors, so the next call shows that it replaces
    // them instead of appending.
    GUIBezierPathTool::bezierPathForPoints({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}}, 3);
    const std::vector<Vector3> flight{{0, 0, 0}, {-50, 200, 0}, {300, 400, 0}};
    const auto path = GUIBezierPathTool::bezierPathForPoints(flight, 5);
    // Three anchors make two segments of 5 points; index 4 is the end of the first.
    EXPECT_EQ(path.size(), 10u);
    EXPECT_EQ(GUIBezierPathTool::anchorPointsList, flight);
    EXPECT_EQ(path.back(), flight.back());
    ExpectNear(path[4], flight[1]);
}

// A curve needs at least two points and a positive segment count; otherwise the result is empty.
TEST(GUIBezierPathToolTest, DegenerateInputGivesNothing) {
    struct Case {
        std::vector<Vector3> points;
        int segments;
    };
    const Case cases[] = {
        {{}, 5},
        {{{1, 2, 3}}, 5},
        {{{0, 0, 0}, {1, 0, 0}}, 0},
        {{{0, 0, 0}, {1, 0, 0}}, -3},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(GUIBezierPathTool::bezierPathForPoints(c.points, c.segments).empty());
}

// Both neighbour distances are zero here, so a plain weighting by distance would be 0/0 and spread
// NaN through the points.
TEST(GUIBezierPathToolTest, CoincidentAnchorsStayFinite) {
    const std::vector<Vector3> anchors{{3, 3, 0}, {3, 3, 0}, {3, 3, 0}};
    const auto path = GUIBezierPathTool::bezierPathForPoints(anchors, 4);
    ASSERT_EQ(path.size(), 8u);
    for (const Vector3& p : path) {
        // Asserted before the comparison, so a NaN stops the test at its first point.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        ExpectNear(p, anchors[0]);
    }
}

TEST(GUIBezierPathToolTest, QuadraticStartsOnAAndStopsShortOfB) {
    const Vector3 a{0, 0, 0}, b{10, 0, 0}, control{5, 10, 0};
    const auto path = GUIBezierPathTool::bezierPathForTwoPointWithControlPoint(a, b, control, 4);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path.front(), a);
    // t = 0.5: 0.25 a + 0.5 control + 0.25 b.
    ExpectNear(path[2], {5, 5, 0});
    // The path takes the control point last, the point formula takes it between the ends. At t =
    // 0.75 both give (7.5, 3.75), as b itself is not reached.
    ExpectNear(path[3], GUIBezierPathTool::CalculateQuadraticBezierPoint(0.75f, a, control, b));
    EXPECT_TRUE(GUIBezierPathTool::bezierPathForTwoPointWithControlPoint(a, b, control, 0).empty());
}

TEST(GUIBezierPathToolTest, CubicPointMatchesTheBernsteinForm) {
    const Vector3 p0{0, 0, 0}, c1{0, 10, 0}, c2{10, 10, 0}, p1{10, 0, 0};
    ExpectNear(GUIBezierPathTool::CalculateCubicBezierPoint(0, p0, c1, c2, p1), p0);
    ExpectNear(GUIBezierPathTool::CalculateCubicBezierPoint(1, p0, c1, c2, p1), p1);
    // The weights at t = 0.5 are 1/8, 3/8, 3/8 and 1/8: x = 3.75 + 1.25 = 5 and y = 3.75 + 3.75 =
    // 7.5.
    ExpectNear(GUIBezierPathTool::CalculateCubicBezierPoint(0.5f, p0, c1, c2, p1), {5, 7.5f, 0});
}

}  // namespace
