/*
 * Turns pointer drags and normalised positions into moves of the content's anchored position. Both
 * paths measure the content in the viewport's space through ContentBounds; a drag is then limited
 * by ClampOffset, while SetNormalized places the content without a clamp. OnDrag has no effect
 * until OnBeginDrag has recorded where pointer and content started. LateUpdate compares the
 * position with the last one it saw, which is how it notices moves made elsewhere.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine::ui {

Transform* ScrollRect::content() const {
    GameObject* o = world().Get(content_);
    return o ? o->transform() : nullptr;
}

void ScrollRect::SetContent(Transform* content) {
    content_ = content ? content->gameObject()->id() : ObjectId{};
}

// An unset or unresolved viewport falls back to this object's own transform.
Transform* ScrollRect::viewport() const {
    GameObject* o = world().Get(viewport_);
    return o ? o->transform() : transform();
}

void ScrollRect::SetViewport(Transform* viewport) {
    viewport_ = viewport ? viewport->gameObject()->id() : ObjectId{};
}

Rect ScrollRect::ContentBounds() const {
    Transform* c = content();
    Transform* v = viewport();
    if (!c || !v) return {};
    Vector2 corners[4];
    c->GetWorldCorners(corners);
    const Affine2D toView = v->localToWorld().Inverse();
    Vector2 lo = toView.Apply(corners[0]), hi = lo;
    // With rotation or negative scale any corner can be the extreme one, so all four are compared.
    for (const Vector2& p : corners) {
        const Vector2 q = toView.Apply(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // Content smaller than the view is treated as the view's size about its pivot.
    const Rect view = v->rect();
    const Vector2 pivot = c->pivot();
    const float missingX = view.width - (hi.x - lo.x);
    const float missingY = view.height - (hi.y - lo.y);
    // The missing size is shared out by the pivot. Content at 0..40 in a view 100 wide lacks 60:
    // pivot 0 gives 0..100, pivot 0.5 gives -30..70.
    if (missingX > 0) {
        lo.x -= missingX * pivot.x;
        hi.x += missingX * (1 - pivot.x);
    }
    if (missingY > 0) {
        lo.y -= missingY * pivot.y;
        hi.y += missingY * (1 - pivot.y);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Returns the correction to add to delta so that the content still covers the view. With a view of
// 0..100, content at -50..150 and a delta of 80, the left edge would land at 30, so the offset is
// -30 and the move becomes 50. ContentBounds is at least as large as the view, so the two edges of
// an axis do not both need correcting.
Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
    if (movementType == MovementType::Unrestricted) return {};
    const Rect view = viewport()->rect();
    const Rect b = ContentBounds();
    Vector2 offset;
    const float minX = b.xMin() + delta.x, maxX = b.xMax() + delta.x;
    const float minY = b.yMin() + delta.y, maxY = b.yMax() + delta.y;
    if (horizontal) {
        if (minX > view.xMin())
            offset.x = view.xMin() - minX;
        else if (maxX < view.xMax())
            offset.x = view.xMax() - maxX;
    }
    if (vertical) {
        if (maxY < view.yMax())
            offset.y = view.yMax() - maxY;
        else if (minY > view.yMin())
            offset.y = view.yMin() - minY;
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content()) return {};
    const Rect view = viewport()->rect();
    const Rect b = ContentBounds();
    auto axis = [](float viewMin, float contentMin, float hidden) {
        // With nothing hidden there is no range to divide by, and the position reads as 0.
        if (hidden <= 0) return 0.0f;
        return (viewMin - contentMin) / hidden;
    };
    return {axis(view.xMin(), b.xMin(), b.width - view.width),
            axis(view.yMin(), b.yMin(), b.height - view.height)};
}

void ScrollRect::SetNormalized(int axis, float value) {
    Transform* c = content();
    if (!c) return;
    const Rect view = viewport()->rect();
    const Rect b = ContentBounds();
    const float hidden = axis == 0 ? b.width - view.width : b.height - view.height;
    const float viewMin = axis == 0 ? view.xMin() : view.yMin();
    const float contentMin = axis == 0 ? b.xMin() : b.yMin();
    // The inverse of normalizedPosition: the content's low edge goes value * hidden below the
    // view's. For a view of 0..100 and content at -50..150, value 1 gives (0 - 100) + 50 = -50,
    // which leaves the content at -100..100.
    const float delta = (viewMin - value * hidden) - contentMin;
    Vector2 p = c->anchoredPosition();
    (axis == 0 ? p.x : p.y) += delta;
    c->SetAnchoredPosition(p);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(1, value);
}

void ScrollRect::LateUpdate() {
    Transform* c = content();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    if (reported_ && now == lastReported_) return;
    // The first sighting only records the position, so the starting layout raises no event. The
    // state is stored before raising, so a handler that moves the content is noticed in the next
    // LateUpdate.
    const bool first = !reported_;
    reported_ = true;
    lastReported_ = now;
    if (!first) onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    Transform* c = content();
    if (!c || !isActiveAndEnabled()) return;
    // From the press, so that the content stays under the finger.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *viewport(), eventData.pressPosition, pointerStart_)) {
        return;
    }
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Transform* c = content();
    if (!dragging_ || !c || !isActiveAndEnabled()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), eventData.position,
                                                                  local)) {
        return;
    }
    const Vector2 before = c->anchoredPosition();
    // Measured from the start of the drag, not from the previous event, so errors do not add up
    // and content held at an edge meets the pointer again at the same spot.
    Vector2 target = contentStart_ + (local - pointerStart_);
    if (!horizontal) target.x = before.x;
    if (!vertical) target.y = before.y;
    target += ClampOffset(target - before);
    c->SetAnchoredPosition(target);
    const float dt = world().time().unscaledDeltaTime;
    // Taken from the clamped move, so it is zero while the content is held at an edge. A zero time
    // step keeps the previous velocity.
    if (dt > 0) velocity_ = (target - before) / dt;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

}  // namespace engine::ui
