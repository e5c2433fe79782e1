/*
 * Computes smooth curves in three steps: a bi-point for each anchor, two control points for each
 * segment, then cubic samples along each segment. ControlPointsFor and SampleCurve work purely on
 * the lists passed to them, whereas bezierPathForPoints leaves its anchors and control points in
 * the static lists until they are next replaced or reset. The quadratic curve touches none of that
 * state.
 */
#include "toolkit/curves/GUIBezierPathTool.h"

#include "platform/engine/ResetRegistry.h"

using engine::Vector3;

std::vector<Vector3> GUIBezierPathTool::anchorPointsList;
std::vector<Vector3> GUIBezierPathTool::anchorBiPoints;
std::vector<Vector3> GUIBezierPathTool::controlPointsVectors;

namespace {

// Called by the methods that fill the static lists; the local static makes repeated calls free of
// effect.
void RegisterReset() {
    static const bool registered = engine::ResetRegistry::Add("GUIBezierPathTool", [] {
        GUIBezierPathTool::anchorPointsList.clear();
        GUIBezierPathTool::anchorBiPoints.clear();
        GUIBezierPathTool::controlPointsVectors.clear();
    });
    (void)registered;
}

Vector3 Midpoint(Vector3 a, Vector3 b) {
    return (a + b) * 0.5f;
}

}  // namespace

std::vector<Vector3> GUIBezierPathTool::bezierPathForPoints(const std::vector<Vector3>& points,
                                                            int segmentCnt) {
    RegisterReset();
    anchorPointsList = points;
    CalculateControlPointsForAllAnchorPoints();
    return SampleCurve(anchorPointsList, controlPointsVectors, segmentCnt);
}

std::vector<Vector3> GUIBezierPathTool::bezierPathForTwoPointWithControlPoint(Vector3 pointA,
                                                                              Vector3 pointB,
                                                                              Vector3 control,
                                                                              int segmentCnt) {
    std::vector<Vector3> out;
    if (segmentCnt < 1) return out;
    out.reserve(segmentCnt);
    for (int j = 0; j < segmentCnt; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(segmentCnt);
        // The control point goes in the middle here, although it is the third parameter of this
        // method.
        out.push_back(CalculateQuadraticBezierPoint(t, pointA, control, pointB));
    }
    return out;
}

Vector3 GUIBezierPathTool::CalculateQuadraticBezierPoint(float t, Vector3 p0, Vector3 p1,
                                                         Vector3 p2) {
    const float u = 1.0f - t;
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

Vector3 GUIBezierPathTool::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2,
                                                     Vector3 p3) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

void GUIBezierPathTool::CalculateControlPointsForAllAnchorPoints() {
    RegisterReset();
    ControlPointsFor(anchorPointsList, anchorBiPoints, controlPointsVectors);
}

void GUIBezierPathTool::ControlPointsFor(const std::vector<Vector3>& anchors,
                                         std::vector<Vector3>& biPoints,
                                         std::vector<Vector3>& controls) {
    // Cleared before the size check so that both are empty on the early return. Neither output may
    // be the same vector as anchors.
    biPoints.clear();
    controls.clear();
    const int n = static_cast<int>(anchors.size());
    if (n < 2) return;
    biPoints.reserve(n);
    for (int i = 0; i < n; ++i) {
        const Vector3 next = anchors[(i + 1) % n];
        // Adding n keeps the index from going negative: for i = 0 and n = 4 it gives 3. With two
        // anchors, next and previous are the same point.
        const Vector3 previous = anchors[(i + n - 1) % n];
        biPoints.push_back(CalculateBiPointForVector(anchors[i], next, previous));
    }
    controls.reserve(2 * (n - 1));
    // A second loop, because a segment also needs the bi-point of its far anchor.
    for (int i = 0; i + 1 < n; ++i) {
        const auto [first, second] = ControlPointsOfSegment(anchors, biPoints, i);
        controls.push_back(first);
        controls.push_back(second);
    }
    // The end bi-points come from wrapped neighbours, which an open curve does not have, so the
    // outer control points are pinned to the end anchors. With two anchors this replaces both, and
    // the curve is a straight line.
    controls.front() = anchors.front();
    controls.back() = anchors.back();
}

Vector3 GUIBezierPathTool::CalculateBiPointForVector(Vector3 a, Vector3 next, Vector3 previous) {
    const Vector3 m1 = Midpoint(a, next);
    const Vector3 m2 = Midpoint(a, previous);
    const float dB = Vector3::Distance(a, next);
    const float dC = Vector3::Distance(a, previous);
    const float sum = dB + dC;
    if (sum <= 0.0f) return m1;  // both neighbours on the anchor: m1 is the anchor itself
    // On one axis with a = 0, next = 10 and previous = -30, m1 = 5, m2 = -15 and the ratio is 10 /
    // 40, so the result is 5 - 20 * 0.25 = 0, the anchor itself.
    return m1 + (m2 - m1) * (dB / sum);
}

// Needs bi-points already computed for the current static anchors, and an index from 0 to n - 2.
// For the end segments it returns the values before ControlPointsFor pins them.
std::pair<Vector3, Vector3> GUIBezierPathTool::CalculateControlerPointsForPosition(int index) {
    return ControlPointsOfSegment(anchorPointsList, anchorBiPoints, index);
}

std::pair<Vector3, Vector3> GUIBezierPathTool::ControlPointsOfSegment(
    const std::vector<Vector3>& anchors, const std::vector<Vector3>& biPoints, int index) {
    const Vector3 p = anchors[index];
    const Vector3 pNext = anchors[index + 1];
    const Vector3 q = biPoints[index];
    const Vector3 qNext = biPoints[index + 1];
    const Vector3 m = Midpoint(p, pNext);
    // With both factors at 1 this is p + (m - q). The control points on either side of an anchor
    // are thus shifted by the same amount from two midpoints whose line contains q, so they lie on
    // one line through the anchor and the curve has no corner there.
    const Vector3 first = (p - q) * kCtrlPointToLine + (q + (m - q) * kCtrlPointToNearPoint);
    const Vector3 second =
        (pNext - qNext) * kCtrlPointToLine + (qNext + (m - qNext) * kCtrlPointToNearPoint);
    return {first, second};
}

std::vector<Vector3> GUIBezierPathTool::SampleCurve(const std::vector<Vector3>& anchors,
                                                    const std::vector<Vector3>& controls,
                                                    int segmentCnt) {
    std::vector<Vector3> out;
    const int n = static_cast<int>(anchors.size());
    if (n < 2 || segmentCnt < 1) return out;
    // Two control points per segment, so 4 anchors need 6; lists that do not match give no curve
    // instead of an index past the end.
    if (controls.size() != static_cast<size_t>(2 * (n - 1))) return out;
    out.reserve(static_cast<size_t>(n - 1) * segmentCnt);
    for (int i = 0; i + 1 < n; ++i) {
        const Vector3 p = anchors[i];
        const Vector3 pNext = anchors[i + 1];
        const Vector3 c1 = controls[2 * i];
        const Vector3 c2 = controls[2 * i + 1];
        // Starts at 1 because t = 0 would repeat the point that ended the previous segment.
        for (int j = 1; j <= segmentCnt; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(segmentCnt);
            out.push_back(j == segmentCnt ? pNext : CalculateCubicBezierPoint(t, p, c1, c2, pNext));
        }
    }
    return out;
}
