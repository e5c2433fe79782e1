#pragma once
// Smooth curves through anchor points: one cubic Bezier segment between each
// pair of neighbouring anchors, with control points chosen so that the curve
// passes smoothly through every anchor. Coin flights sample their paths here.
//
// Control points of anchors P0 ... Pn-1 (neighbours wrap around at the ends):
//   bi-point Qi = M1 + (M2 - M1) * dB / (dB + dC), where M1, M2 are the
//   midpoints of Pi with its next and previous anchor, dB, dC the distances;
//   segment i gets Ci1 = (Pi - Qi) * kCtrlPointToLine + Qi + (M - Qi) * kCtrlPointToNearPoint
//   and Ci2 the same from Pi+1 (M = midpoint of the segment); the first
//   control point of the curve is P0 and the last is Pn-1.
// An anchor that coincides with both neighbours (0 / 0) takes itself as its
// bi-point.
//
// The state is static and shared: main thread only, not re-entrant.
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

class GUIBezierPathTool {
  public:
    static constexpr float kCtrlPointToLine = 1.0f;
    static constexpr float kCtrlPointToNearPoint = 1.0f;

    static std::vector<engine::Vector3> anchorPointsList;
    static std::vector<engine::Vector3> anchorBiPoints;
    // Two per segment: [2i] the first, [2i + 1] the second control point of segment i.
    static std::vector<engine::Vector3> controlPointsVectors;

    // Replaces the anchors with `points` and returns, for each segment in
    // order, the cubic points at t = j / segmentCnt for j = 1 .. segmentCnt:
    // (n - 1) * segmentCnt points, without the first anchor, ending exactly on
    // the last. Fewer than two points or segmentCnt < 1 give nothing.
    static std::vector<engine::Vector3> bezierPathForPoints(
        const std::vector<engine::Vector3>& points, int segmentCnt);

    // The quadratic curve from pointA to pointB through `control`, sampled at
    // t = j / segmentCnt for j = 0 .. segmentCnt - 1 (stops short of pointB).
    static std::vector<engine::Vector3> bezierPathForTwoPointWithControlPoint(
        engine::Vector3 pointA, engine::Vector3 pointB, engine::Vector3 control, int segmentCnt);

    static engine::Vector3 CalculateQuadraticBezierPoint(float t, engine::Vector3 p0,
                                                         engine::Vector3 p1, engine::Vector3 p2);
    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0,
                                                     engine::Vector3 p1, engine::Vector3 p2,
                                                     engine::Vector3 p3);

    // Fills anchorBiPoints and controlPointsVectors from anchorPointsList.
    static void CalculateControlPointsForAllAnchorPoints();
    // The bi-point of anchor `a` between its next anchor `next` and previous one `previous`.
    static engine::Vector3 CalculateBiPointForVector(engine::Vector3 a, engine::Vector3 next,
                                                     engine::Vector3 previous);
    // The two control points of the segment from anchor `index` to the next one.
    static std::pair<engine::Vector3, engine::Vector3> CalculateControlerPointsForPosition(
        int index);

    // The same construction over any anchors (GUIBezierPath keeps its own):
    // one bi-point per anchor and two control points per segment; both
    // empty for fewer than two anchors.
    static void ControlPointsFor(const std::vector<engine::Vector3>& anchors,
                                 std::vector<engine::Vector3>& biPoints,
                                 std::vector<engine::Vector3>& controls);
    // The cubic points at t = j / segmentCnt, j = 1 .. segmentCnt, of every segment.
    static std::vector<engine::Vector3> SampleCurve(const std::vector<engine::Vector3>& anchors,
                                                    const std::vector<engine::Vector3>& controls,
                                                    int segmentCnt);

  private:
    static std::pair<engine::Vector3, engine::Vector3> ControlPointsOfSegment(
        const std::vector<engine::Vector3>& anchors, const std::vector<engine::Vector3>& biPoints,
        int index);
};
