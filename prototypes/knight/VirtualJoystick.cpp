/*
 * Turns pointer events into a movement vector that callers read through Horizontal and Vertical.
 * Press and drag both go through DragTo, and letting go runs Release.
 */
#include "prototypes/knight/VirtualJoystick.h"

#include "platform/engine/GameObject.h"
#include "platform/input/InputMap.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace knight {

float VirtualJoystick::Horizontal() const {
    // The fallback is per axis: a stick pushed straight up has x = 0, so the keys can still steer
    // sideways.
    if (inputVector.x != 0) return inputVector.x;
    return engine::InputMap::Current().GetAxis("Horizontal");
}

float VirtualJoystick::Vertical() const {
    if (inputVector.z != 0) return inputVector.z;
    return engine::InputMap::Current().GetAxis("Vertical");
}

engine::Transform* VirtualJoystick::knob() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

void VirtualJoystick::DragTo(engine::Vector2 screenPoint) {
    engine::Vector2 local;
    if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*transform(),
                                                                              screenPoint, local))
        return;
    const engine::Vector2 size = transform()->size();
    if (size.x <= 0 || size.y <= 0) return;
    // On a stick 360 wide, a point 90 right of the centre gives 0.5. A corner gives (1, 1), which
    // is cut back to about 0.71 each so that diagonals are no faster.
    inputVector = {2 * local.x / size.x, 0, 2 * local.y / size.y};
    if (inputVector.magnitude() > 1) inputVector = inputVector.normalized();
    if (engine::Transform* k = knob())
        k->SetAnchoredPosition({inputVector.x * size.x / 3, inputVector.z * size.y * 0.5f});
}

void VirtualJoystick::Release() {
    inputVector = {};
    if (engine::Transform* k = knob()) k->SetAnchoredPosition({0, 0});
}

void VirtualJoystick::OnPointerDown(engine::ui::PointerEventData& e) {
    DragTo(e.position);
}

void VirtualJoystick::OnDrag(engine::ui::PointerEventData& e) {
    DragTo(e.position);
}

void VirtualJoystick::OnPointerUp(engine::ui::PointerEventData&) {
    Release();
}

}  // namespace knight
