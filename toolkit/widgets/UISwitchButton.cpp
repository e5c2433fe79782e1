/*
 * Applies an on or off state to whichever parts are assigned; the state itself is not stored, and
 * the image is looked up only when tinting.
 */
#include "toolkit/widgets/UISwitchButton.h"

#include "platform/engine/GameObject.h"

engine::ui::Image* UISwitchButton::btnImage() {
    if (!_btnImage) _btnImage = GetComponent<engine::ui::Image>();
    return _btnImage;
}

void UISwitchButton::SetButtonState(bool isOn) {
    if (xiaobaidian) xiaobaidian->SetAnchoredPosition(isOn ? onPosition : offPosition);
    if (onText) onText->SetEnabled(isOn);
    if (offText) offText->SetEnabled(!isOn);
    if (tinted) {
        if (engine::ui::Image* image = btnImage()) image->color = isOn ? onColor : offColor;
    }
}
