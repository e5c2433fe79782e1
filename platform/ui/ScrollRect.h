#pragma once
// A view that moves its `content` rect inside its viewport (its own rect
// unless a viewport is set) as the pointer drags, horizontally and/or
// vertically. Clamped movement (Elastic behaves the same: there is no
// spring-back) keeps the content covering the viewport; Unrestricted lets it
// go anywhere. There is no inertia: the content stops when the drag ends.
// `onValueChanged` is raised in LateUpdate whenever the content moved,
// whatever moved it (a drag, a tween, code), with the normalised position.
// The content follows the pointer from where it was pressed.
// The drag handlers are virtual so that paged and nested views can extend them.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "platform/ui/EventInterfaces.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    Event<Vector2> onValueChanged;

    Transform* content() const;
    void SetContent(Transform* content);
    Transform* viewport() const;
    void SetViewport(Transform* viewport);

    // 0 at the left / bottom end, 1 at the right / top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    // Units per second during the last drag.
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  private:
    Rect ContentBounds() const;  // in the viewport's space
    Vector2 ClampOffset(Vector2 delta) const;
    void SetNormalized(int axis, float value);

    ObjectId content_;
    ObjectId viewport_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 lastReported_;
    bool reported_ = false;
};

}  // namespace engine::ui
