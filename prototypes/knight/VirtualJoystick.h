#pragma once
// An on-screen joystick on its background image; the knob is its first
// child. A press or drag over the background sets inputVector (x sideways,
// z forward, length at most 1) and places the knob; a release resets both.
// Horizontal and Vertical fall back to the input axes while the vector is 0.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventInterfaces.h"

namespace knight {

class VirtualJoystick : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IPointerUpHandler {
  public:
    engine::Vector3 inputVector;

    float Horizontal() const;
    float Vertical() const;

    // The drag step for a pointer at `screenPoint` (y upward).
    void DragTo(engine::Vector2 screenPoint);
    void Release();

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

  private:
    engine::Transform* knob() const;
};

}  // namespace knight
