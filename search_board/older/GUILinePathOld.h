#pragma once
// The older selection line: a line through a list of anchor points (3-D, in
// the line's own space), drawn either as one polyline or as one two-point
// segment per pair of neighbouring anchors (the default). The last anchor
// follows the pointer: a pointer anchor is appended, any other anchor goes in
// before the last one. With fewer than two anchors nothing is drawn; with
// more anchors than segments can show, the segments show the first ones.
//
// It works on its own: make one with Make (or put the component on an object
// and set its drawers), then drive it with addAnchorPoint,
// updateLastAnchorPoint, removeAnchorPoint and cleanAllAnchorPoints. In the
// word game it also hears the in-level hub's anchor events (loadUserEvent)
// and, through search_board::HearScreens, the play view's appearance (the
// series colour), popups and guides (a reset). Removing an anchor that is
// not the last one tells the hub (RemoveAnchorPointAtIndex) when there is one.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace engine::ui {
class LineRenderer;
}

class GUILinePathOld : public engine::Component {
  public:
    static constexpr int kGuideSortingOrder = 12;
    static constexpr int kNormalSortingOrder = 2;

    static inline GUILinePathOld* mIns = nullptr;
    static GUILinePathOld* Instance() { return mIns; }

    // A line object under `parent` with `segments` segment drawers, a polyline
    // drawer of its own, and `width` wide lines.
    static GUILinePathOld* Make(engine::Transform* parent, int segments, float width = 12);

    std::vector<engine::Vector3> anchorPointsList;
    engine::ui::LineRenderer* lineRenderer = nullptr;
    std::vector<engine::ui::LineRenderer*> LineSegment;
    bool useLineSegment = true;
    int layerOrder = 0;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void addAnchorPoint(engine::Vector3 point, bool isMousePosition);
    void updateLastAnchorPoint(engine::Vector3 point);
    void removeAnchorPoint(bool atLastIndex);
    void cleanAllAnchorPoints();
    void Reset();
    void GenerateCurve();
    void GenerateSegmentLine();
    void SetLineColor();
    void SetLineRendererColor() {}
    void loadUserEvent();
    void unloadUserEvent();
    void OnGuideViewPresent(const std::string& type);
    void OnGuideViewDismiss(const std::string& type);
    void onGuideViewPresent(const std::string& type);

  private:
    static void SetSortingOrder(engine::ui::LineRenderer* line, int order);

    engine::Connection updateLast_ = 0;
    engine::Connection removeAnchor_ = 0;
    engine::Connection cleanAll_ = 0;
};
