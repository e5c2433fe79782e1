#pragma once
// A button that is held: one call when the pointer goes down on it, another
// when it comes up.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/EventInterfaces.h"

namespace knight {

class HoldButton : public engine::Component,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler {
  public:
    std::function<void()> onHold;
    std::function<void()> onRelease;

    void OnPointerDown(engine::ui::PointerEventData&) override {
        if (onHold) onHold();
    }
    void OnPointerUp(engine::ui::PointerEventData&) override {
        if (onRelease) onRelease();
    }
};

}  // namespace knight
