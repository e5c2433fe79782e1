#pragma once
// The curve of GUIBezierPathTool as a component: anchors are added and
// removed one by one and the curve is drawn through the line renderer on its
// object after every change, 30 samples per segment, starting 1/30 of the
// way into the first segment. The object publishes itself as Instance.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/LineRenderer.h"

class GUIBezierPath : public engine::Component {
  public:
    static constexpr int SEGMENT_COUNT = 30;
    static constexpr float kCtrlPointToLine = 1.0f;
    static constexpr float kCtrlPointToNearPoint = 1.0f;

    static GUIBezierPath* Instance() { return mIns; }

    std::vector<engine::Vector3> anchorPointsList;
    std::vector<engine::Vector3> anchorBiPoints;
    std::vector<engine::Vector3> controlPointsVectors;
    // Taken from the same object when not set.
    engine::ui::LineRenderer* lineRenderer = nullptr;
    // Kept for the scenes that set it: the line is drawn in tree order.
    int layerOrder = 0;
    // Told the index of a removed inner anchor.
    std::function<void(int)> removeAnchorPointAction;
    std::function<void()> cleanAllAnchotPointAction;

    void Awake() override;
    void OnDestroy() override;

    // Appends the point when the list is empty or isMousePosition, otherwise
    // inserts it before the last anchor.
    void addAnchorPoint(engine::Vector3 newAnchorPoint, bool isMousePosition);
    // Nothing to replace in an empty list: only redraws.
    void updateLastAnchorPoint(engine::Vector3 newLastAnchorPoint);
    // The last anchor (atLastIndex) or the one before it.
    void removeAnchorPoint(bool atLastIndex);
    void cleanAllAnchorPoints();

  private:
    void GenerateCurve();

    static GUIBezierPath* mIns;
};
