#pragma once
// A word item of the selection scene: pressing its touch area adds it to the
// controller's list once per drag. Pressed again while the older selection
// line ends just past it, it steps the line back by one anchor.
#include "platform/engine/Component.h"
#include "platform/ui/EventInterfaces.h"

namespace engine {
class Transform;
}

namespace word_select {

class wordObject : public engine::Component, public engine::ui::IPointerDownHandler {
  public:
    engine::Transform* self = nullptr;
    bool didAddToList = false;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
};

}  // namespace word_select
