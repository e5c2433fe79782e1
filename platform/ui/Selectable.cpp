/*
 * Turns the pointer's state and the interactable state into a tint on one graphic. The handlers
 * change a flag and then call UpdateVisual, which works out the colour afresh from all the state.
 * The graphic is kept as a serial number, 0 for none, and resolved at each use.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace engine::ui {

void Selectable::Awake() {
    // A target set before Awake is kept.
    if (targetSerial_ == 0) {
        if (Graphic* own = gameObject()->GetComponent<Graphic>()) targetSerial_ = own->serial();
    }
}

void Selectable::OnEnable() {
    UpdateVisual();
}

void Selectable::OnDisable() {
    // Cleared before the repaint, so the element is left in its normal or disabled colour and does
    // not come back pressed when enabled again.
    pointerInside_ = false;
    pointerDown_ = false;
    UpdateVisual();
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    UpdateVisual();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // The walk starts at this object itself. A disabled group is passed over, and a group with
    // ignoreParentGroups still has its own say before it ends the walk.
    for (Transform* t = transform(); t; t = t->parent()) {
        const CanvasGroup* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

Graphic* Selectable::targetGraphic() const {
    return targetSerial_ ? world().ResolveComponent<Graphic>(targetSerial_) : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetSerial_ = graphic ? graphic->serial() : 0;
    UpdateVisual();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left) return;
    pointerDown_ = true;
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left) return;
    pointerDown_ = false;
    UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateVisual();
}

void Selectable::UpdateVisual() {
    if (transition != Transition::ColorTint || !gameObject()) return;
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    Color c = colors.normalColor;
    // Disabled beats pressed, and pressed beats highlighted. A press moved off the element shows
    // the normal colour, then the pressed one again if the pointer returns with the button held.
    if (!IsInteractable()) {
        c = colors.disabledColor;
    } else if (pointerDown_ && pointerInside_) {
        c = colors.pressedColor;
    } else if (pointerInside_) {
        c = colors.highlightedColor;
    }
    graphic->tint = c * colors.colorMultiplier;
}

}  // namespace engine::ui
