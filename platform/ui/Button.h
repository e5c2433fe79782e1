#pragma once
// A clickable element: `onClick` is raised when the pointer is pressed and
// released over it while it is interactable.
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // As if clicked (for keys and scripts); nothing when not interactable.
    void Press();
};

}  // namespace engine::ui
