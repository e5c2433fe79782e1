/*
 * Keeps an on/off value and its check mark in step, whether the change comes from a click or from
 * code. Each change goes through SetIsOn, which tells the group, updates the mark and then raises
 * the event. The graphic and the group are held as serials, with 0 for none, and looked up again
 * at each use.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckMark();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group()) g->UnregisterToggle(this);
}

// Setting the current value again does nothing and raises nothing. The group switches the other
// toggles off before this one raises its event, so their events come first.
void Toggle::SetIsOn(bool value, bool notify) {
    if (value == isOn_) return;
    isOn_ = value;
    if (isOn_) {
        if (ToggleGroup* g = group()) g->NotifyToggleOn(this);
    }
    ShowCheckMark();
    if (notify) onValueChanged.Raise(isOn_);
}

Graphic* Toggle::graphic() const {
    return graphicSerial_ ? world().ResolveComponent<Graphic>(graphicSerial_) : nullptr;
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphicSerial_ = graphic ? graphic->serial() : 0;
    ShowCheckMark();
}

ToggleGroup* Toggle::group() const {
    return groupSerial_ ? world().ResolveComponent<ToggleGroup>(groupSerial_) : nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = this->group()) old->UnregisterToggle(this);
    groupSerial_ = group ? group->serial() : 0;
    if (!group) return;
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    ToggleGroup* g = group();
    // Only the click is refused here; SetIsOn(false) from code still turns the toggle off.
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowCheckMark() {
    if (Graphic* mark = graphic()) mark->tint.a = isOn_ ? 1.0f : 0.0f;
}

}  // namespace engine::ui
