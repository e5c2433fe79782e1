#pragma once
// A switch: a click flips `isOn` (unless its group forbids switching off)
// and raises `onValueChanged`. The check-mark `graphic` shows while on.
#include <cstdint>

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Event<bool> onValueChanged;

    void OnEnable() override;
    void OnDestroy() override;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes and `notify` is set.
    void SetIsOn(bool value, bool notify = true);
    void SetIsOnWithoutNotify(bool value) { SetIsOn(value, false); }

    Graphic* graphic() const;
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

  private:
    void ShowCheckMark();

    bool isOn_ = false;
    uint64_t graphicSerial_ = 0;
    uint64_t groupSerial_ = 0;
};

}  // namespace engine::ui
