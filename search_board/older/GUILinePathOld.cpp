/*
 * Draws a line through a list of anchor points, either as one polyline or as separate segments,
 * depending on useLineSegment. Each change to anchorPointsList ends in GenerateCurve, which hands
 * the points to the renderers again, so the list is the single source of what is shown. The last
 * point can follow the pointer while the points before it stay fixed, and adding and removing
 * respect that split. Start subscribes to the hub's events for moving, removing and clearing
 * points, and the guide handlers lift the segments to another sorting order or clear the line.
 */
#include "search_board/older/GUILinePathOld.h"

#include <algorithm>

#include "board/hub/FirstPlayGuides.h"
#include "board/hub/GameEventController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LineRenderer.h"
#include "search_board/grid/ColorConfig.h"

namespace {

// mIns is static and would outlive a reset with a dangling pointer, so the registry clears it.
const bool kResetRegistered = engine::ResetRegistry::Add("search_board:GUILinePathOld",
                                                         [] { GUILinePathOld::mIns = nullptr; });

// The drawer fills its parent and reads positions in local space, so the anchor points have to be
// given in that space too.
engine::ui::LineRenderer* MakeDrawer(engine::World& world, const char* name,
                                     engine::Transform* parent, float width) {
    engine::GameObject* object = world.CreateUIObject(name, parent);
    object->transform()->Stretch();
    auto* line = object->AddComponent<engine::ui::LineRenderer>();
    line->useWorldSpace = false;
    line->SetWidth(width);
    return line;
}

}  // namespace

// Builds the polyline and the given number of segments under one root. With useLineSegment on,
// that number limits how many stretches can be drawn, as no segments are added later.
GUILinePathOld* GUILinePathOld::Make(engine::Transform* parent, int segments, float width) {
    engine::World& world = engine::World::Get();
    world.BeginBatch();
    engine::GameObject* root = world.CreateUIObject("GUILinePathOld", parent);
    root->transform()->Stretch();
    auto* path = root->AddComponent<GUILinePathOld>();
    path->lineRenderer = MakeDrawer(world, "Polyline", root->transform(), width);
    for (int i = 0; i < segments; ++i) {
        const std::string name = "Segment" + std::to_string(i);
        path->LineSegment.push_back(MakeDrawer(world, name.c_str(), root->transform(), width));
    }
    world.EndBatch();
    return path;
}

void GUILinePathOld::Awake() {
    (void)kResetRegistered;
    mIns = this;
}

void GUILinePathOld::Start() {
    // A path not built by Make may have no polyline set, so one is looked for on the object itself
    // and added only if there is none.
    if (!lineRenderer) lineRenderer = GetComponent<engine::ui::LineRenderer>();
    if (!lineRenderer) {
        lineRenderer = gameObject()->AddComponent<engine::ui::LineRenderer>();
        lineRenderer->useWorldSpace = false;
    }
    SetLineColor();
    // Order 0 is the drawing order of the tree; another order takes a layer of its own.
    if (layerOrder != 0) SetSortingOrder(lineRenderer, layerOrder);
    loadUserEvent();
    // Points may have been added before Start had a renderer to draw them with; this call shows
    // them.
    GenerateCurve();
}

void GUILinePathOld::OnDisable() {
    Reset();
}

void GUILinePathOld::OnDestroy() {
    // A newer path may have taken over mIns in its Awake; destroying the older one must not clear
    // that.
    if (mIns == this) mIns = nullptr;
}

// A pointer position, or the first point of all, goes to the end. A fixed point goes just before
// the last one, so the pointer stays at the tip: A, P with B added becomes A, B, P.
void GUILinePathOld::addAnchorPoint(engine::Vector3 point, bool isMousePosition) {
    if (isMousePosition || anchorPointsList.empty()) {
        anchorPointsList.push_back(point);
    } else {
        anchorPointsList.insert(anchorPointsList.end() - 1, point);
    }
    GenerateCurve();
}

void GUILinePathOld::updateLastAnchorPoint(engine::Vector3 point) {
    if (!anchorPointsList.empty()) anchorPointsList.back() = point;
    GenerateCurve();
}

// Removes the last point or, with atLastIndex false, the fixed point before it. A, B, P then gives
// index 3 - 2 = 1, so B goes and the line runs from A to P. A single point is removed either way,
// since index 1 - 2 would be negative.
void GUILinePathOld::removeAnchorPoint(bool atLastIndex) {
    if (anchorPointsList.empty()) return;
    if (anchorPointsList.size() == 1) {
        anchorPointsList.clear();
    } else if (atLastIndex) {
        anchorPointsList.pop_back();
    } else {
        const int index = static_cast<int>(anchorPointsList.size()) - 2;
        // The hub is told before the erase, while the index still refers to the point being
        // removed.
        if (GameEventController* hub = GameEventController::Instance) {
            hub->RemoveAnchorPointAtIndex(index);
        }
        anchorPointsList.erase(anchorPointsList.begin() + index);
    }
    GenerateCurve();
}

void GUILinePathOld::cleanAllAnchorPoints() {
    anchorPointsList.clear();
    GenerateCurve();
}

void GUILinePathOld::Reset() {
    anchorPointsList.clear();
    GenerateCurve();
}

void GUILinePathOld::GenerateCurve() {
    if (useLineSegment) {
        GenerateSegmentLine();
        return;
    }
    if (!lineRenderer) return;
    // One point makes no line, so the renderer gets an empty list, which also wipes what was drawn
    // before.
    if (anchorPointsList.size() < 2) {
        lineRenderer->SetPositions({});
        return;
    }
    lineRenderer->SetPositions(anchorPointsList);
}

void GUILinePathOld::GenerateSegmentLine() {
    // Three points make two stretches. The test for fewer than two comes first because size_t is
    // unsigned, and 0 - 1 would wrap to a huge number.
    const size_t pairs = anchorPointsList.size() < 2 ? 0 : anchorPointsList.size() - 1;
    for (size_t i = 0; i < LineSegment.size(); ++i) {
        engine::ui::LineRenderer* segment = LineSegment[i];
        if (!segment) continue;
        if (i < pairs) {
            segment->SetPositions({anchorPointsList[i], anchorPointsList[i + 1]});
        } else {
            // Segments beyond the last pair are emptied, or they would go on showing stretches of
            // a longer line. Pairs beyond the last segment are not drawn.
            segment->SetPositions({});
        }
    }
}

void GUILinePathOld::SetLineColor() {
    ColorConfig* colors = ColorConfig::Instance;
    if (!colors) return;
    const engine::Color color = colors->currentSeriesColor();
    if (lineRenderer) lineRenderer->SetColor(color);
    for (engine::ui::LineRenderer* segment : LineSegment) {
        if (segment) segment->SetColor(color);
    }
}

void GUILinePathOld::loadUserEvent() {
    GameEventController* hub = GameEventController::Instance;
    // A nonzero updateLast_ means the handlers are already registered, so a second call does not
    // make each event run twice.
    if (!hub || updateLast_ != 0) return;
    updateLast_ = hub->onUpdateLastAnchorPoint.Add(
        this, [this](engine::Vector3 point) { updateLastAnchorPoint(point); });
    removeAnchor_ =
        hub->onRemoveAnchorPoint.Add(this, [this](bool atLast) { removeAnchorPoint(atLast); });
    cleanAll_ = hub->onCleanAllSelectWord.Add(this, [this] { cleanAllAnchorPoints(); });
}

void GUILinePathOld::unloadUserEvent() {
    GameEventController* hub = GameEventController::Instance;
    if (hub) {
        hub->onUpdateLastAnchorPoint.Remove(updateLast_);
        hub->onRemoveAnchorPoint.Remove(removeAnchor_);
        hub->onCleanAllSelectWord.Remove(cleanAll_);
    }
    // Cleared even when the hub is gone, so that loadUserEvent can subscribe again later.
    updateLast_ = removeAnchor_ = cleanAll_ = 0;
}

void GUILinePathOld::SetSortingOrder(engine::ui::LineRenderer* line, int order) {
    if (!line) return;
    engine::GameObject* object = line->gameObject();
    // An existing canvas is reused, so changing the order repeatedly adds no further components.
    auto* canvas = object->GetComponent<engine::ui::Canvas>();
    if (!canvas) canvas = object->AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

// Lifts the segments when the first guide appears. They stay lifted until OnGuideViewDismiss hears
// that the second guide, a different type, has closed.
void GUILinePathOld::OnGuideViewPresent(const std::string& type) {
    if (type != "FirstEnterGame1") return;
    for (engine::ui::LineRenderer* segment : LineSegment)
        SetSortingOrder(segment, kGuideSortingOrder);
}

void GUILinePathOld::OnGuideViewDismiss(const std::string& type) {
    if (type != "FirstEnterGame2") return;
    for (engine::ui::LineRenderer* segment : LineSegment)
        SetSortingOrder(segment, kNormalSortingOrder);
}

// Differs from OnGuideViewPresent only in the case of its first letter, but does another job: a
// guide outside the first-play set clears the line.
void GUILinePathOld::onGuideViewPresent(const std::string& type) {
    if (!IsFirstPlayGuide(type)) Reset();
}
