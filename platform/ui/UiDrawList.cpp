/*
 * Flattens the object tree into one list of draw items. Walker goes down from each root, parent
 * first, carrying the state inherited from above, and files each drawable under the batch of its
 * canvas or in the loose list. Collect then sorts the batches by order and joins them behind the
 * loose items. The items hold plain pointers, so the list is good only while those components
 * live.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <climits>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiLayers.h"

namespace engine::ui {
namespace {

struct Batch {
    int order = 0;
    size_t sequence = 0;
    std::vector<UiDrawItem> items;
};

// What an object inherits from its ancestors. Visit takes it by value, so a change made at one
// object reaches its descendants but not its siblings.
struct WalkState {
    int batch = -1;  // index into batches; -1 = on no canvas
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
};

// The upright box around the four corners. For a turned rect it is larger than the rect itself: a
// 10 by 10 square turned by 45 degrees gives a box about 14.1 wide, so a turned mask clips to that
// box and not to its slanted edges.
Rect ScreenBounds(const Transform& t) {
    Vector2 c[4];
    t.GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rects that do not meet give a size of zero, not a negative one: x ranges 0..10 and 20..30 give
// x0 = 20, x1 = 10 and a width of 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class T>
T* Enabled(GameObject* o) {
    T* c = o->GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

class Walker {
  public:
    std::vector<Batch> batches;

    void Visit(GameObject* object, WalkState state) {
        if (!object->activeSelf() || object->destroyed()) return;
        if (object->layer() == kInvisibleLayer) return;
        if (Canvas* canvas = Enabled<Canvas>(object)) {
            // A nested canvas without overrideSorting stays in the batch of the canvas above, and
            // so keeps that one's order and raycaster too.
            if (state.batch < 0 || canvas->overrideSorting) state.batch = NewBatch(object, canvas);
        }
        if (CanvasGroup* group = Enabled<CanvasGroup>(object)) {
            // With 0.5 above and 0.5 here the result is 0.25; with ignoreParentGroups it is 0.5.
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocks = group->ignoreParentGroups ? group->blocksRaycasts
                                                     : state.blocks && group->blocksRaycasts;
        }
        // Must come before the clip is narrowed below: a mask's own graphic is clipped by the
        // masks above it, not by itself. The canvas and group on this same object do already apply
        // to it.
        AddDrawables(object, state);
        if (object->transform()->isRect() &&
            (Enabled<Mask>(object) || Enabled<RectMask2D>(object))) {
            const Rect bounds = ScreenBounds(*object->transform());
            state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
        }
        const auto children = object->transform()->children();
        for (Transform* child : children)
            Visit(child->gameObject(), state);
    }

  private:
    // Returns an index, not a reference, because batches may move its elements when a later canvas
    // is added. raycasterOf_ grows in step with batches, so one index serves both.
    int NewBatch(GameObject* object, Canvas* canvas) {
        Batch batch;
        batch.order = canvas->sortingOrder;
        batch.sequence = batches.size() + 1;
        const GraphicRaycaster* raycaster = Enabled<GraphicRaycaster>(object);
        raycasterOf_.push_back(raycaster != nullptr);
        batches.push_back(std::move(batch));
        return int(batches.size()) - 1;
    }

    void AddDrawables(GameObject* object, const WalkState& state) {
        const Mask* mask = Enabled<Mask>(object);
        for (const auto& c : object->components()) {
            if (c->destroyed() || !c->enabled()) continue;
            auto* drawable = dynamic_cast<UiDrawable*>(c.get());
            if (!drawable) continue;
            UiDrawItem item;
            item.drawable = drawable;
            item.graphic = dynamic_cast<Graphic*>(drawable);
            item.alpha = state.alpha;
            item.clip = state.clip;
            // A hidden mask graphic still gets an item, so it can be hit by the pointer although
            // it is not painted.
            item.paint = !(mask && !mask->showMaskGraphic && item.graphic);
            // Graphics show only on a canvas; lines and particles also without one.
            if (state.batch < 0 && item.graphic) continue;
            if (state.batch >= 0) {
                item.sortingOrder = batches[state.batch].order;
                item.raycastable = item.graphic && item.graphic->raycastTarget && state.blocks &&
                                   raycasterOf_[state.batch];
                batches[state.batch].items.push_back(item);
            } else {
                loose.push_back(item);
            }
        }
    }

    std::vector<bool> raycasterOf_;

  public:
    std::vector<UiDrawItem> loose;
};

}  // namespace

std::vector<UiDrawItem> UiDrawList::Collect(World& world) {
    Walker walker;
    for (GameObject* root : world.Roots())
        walker.Visit(root, WalkState{});
    std::vector<UiDrawItem> out = std::move(walker.loose);
    std::vector<Batch>& batches = walker.batches;
    // Batches are created in tree order and the sort is stable, so canvases of equal order keep
    // that order.
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) { return a.order < b.order; });
    for (Batch& batch : batches)
        out.insert(out.end(), batch.items.begin(), batch.items.end());
    return out;
}

}  // namespace engine::ui
