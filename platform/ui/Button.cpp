/*
 * Raises `onClick` for left-button clicks and direct `Press` calls, provided the button is active,
 * enabled and interactable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

}  // namespace engine::ui
