/*
 * Holds an editable list of anchors and redraws the curve when it changes. The editing methods
 * alter anchorPointsList and finish in GenerateCurve, which has GUIBezierPathTool fill this
 * component's own lists and passes the samples to the line renderer.
 */
#include "toolkit/curves/GUIBezierPath.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "toolkit/curves/GUIBezierPathTool.h"

GUIBezierPath* GUIBezierPath::mIns = nullptr;

void GUIBezierPath::Awake() {
    // The local static registers the reset once, however many of these components wake.
    static const bool registered =
        engine::ResetRegistry::Add("GUIBezierPath::mIns", [] { mIns = nullptr; });
    (void)registered;
    mIns = this;
    if (!lineRenderer) lineRenderer = GetComponent<engine::ui::LineRenderer>();
}

void GUIBezierPath::OnDestroy() {
    // A component that woke later may have taken over mIns, and its pointer must survive this
    // one's end.
    if (mIns == this) mIns = nullptr;
}

void GUIBezierPath::addAnchorPoint(engine::Vector3 newAnchorPoint, bool isMousePosition) {
    engine::Log::Error("add point");
    if (anchorPointsList.empty() || isMousePosition) {
        anchorPointsList.push_back(newAnchorPoint);
    } else {
        // The last anchor stays last: A, B, End plus C gives A, B, C, End.
        anchorPointsList.insert(anchorPointsList.end() - 1, newAnchorPoint);
    }
    GenerateCurve();
}

void GUIBezierPath::updateLastAnchorPoint(engine::Vector3 newLastAnchorPoint) {
    if (!anchorPointsList.empty()) anchorPointsList.back() = newLastAnchorPoint;
    GenerateCurve();
}

void GUIBezierPath::removeAnchorPoint(bool atLastIndex) {
    if (anchorPointsList.empty()) return;
    if (anchorPointsList.size() == 1) {
        anchorPointsList.clear();
    } else if (atLastIndex) {
        anchorPointsList.pop_back();
    } else {
        const int count = static_cast<int>(anchorPointsList.size());
        engine::Log::Error("total:" + std::to_string(count));
        // Called before the erase, while the index still fits the list: with four anchors it is 2.
        if (removeAnchorPointAction) removeAnchorPointAction(count - 2);
        // The callback may have changed the list; remove only what is still there.
        if (count - 2 < static_cast<int>(anchorPointsList.size()))
            anchorPointsList.erase(anchorPointsList.begin() + (count - 2));
    }
    GenerateCurve();
}

void GUIBezierPath::cleanAllAnchorPoints() {
    anchorPointsList.clear();
    if (cleanAllAnchotPointAction) cleanAllAnchotPointAction();
    GenerateCurve();
}

void GUIBezierPath::GenerateCurve() {
    // No segment exists yet, so the old line is wiped too.
    if (anchorPointsList.size() < 2) {
        anchorBiPoints.clear();
        controlPointsVectors.clear();
        if (lineRenderer) lineRenderer->SetPositions({});
        return;
    }
    GUIBezierPathTool::ControlPointsFor(anchorPointsList, anchorBiPoints, controlPointsVectors);
    // Checked only here, so the control points stay current even without a renderer.
    if (!lineRenderer) return;
    lineRenderer->SetPositions(
        GUIBezierPathTool::SampleCurve(anchorPointsList, controlPointsVectors, SEGMENT_COUNT));
}
