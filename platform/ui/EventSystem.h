#pragma once
// Turns each frame's pointer events into interface events. One per world:
// in the frame's input phase it takes the events that the input pump
// gathered (create the InputPump before the event system, so that its hook
// runs first), converts window pixels (y downward) into screen space (y
// upward), finds the topmost element under each pointer (UiRaycaster) and
// sends, per pointer: exit and enter as the pointer moves (pressed or not),
// down on a press, potential-drag / begin-drag / drag once the pointer moved
// `pixelDragThreshold` pixels, then up, click (when released over the object
// that took the press) and end-drag on release. A drag taken by another
// object than the pressed one cancels the press (up, no click). A finger
// that lifts also exits what it was over.
#include <cstdint>
#include <map>
#include <span>

#include "platform/engine/Component.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/PointerEventData.h"

namespace engine::ui {

class EventSystem : public Component {
  public:
    int pixelDragThreshold = 10;

    // The event system of the current world, or null.
    static EventSystem* current();

    void Awake() override;
    void OnDestroy() override;

    // True while the pointer (the mouse, or a finger by its number) is over
    // an interface element. Asked for the mouse when there is none, the
    // answer is the first finger's, as Input treats the first touch.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // The same for the current event system; false without one.
    static bool PointerOverInterface(int pointerId = kMousePointerId);

    // Handles the given events now (the input hook calls it with the frame's).
    void Process(std::span<const InputEvent> events);
    // What is known of a pointer, or null when it is not on the screen.
    const PointerEventData* Pointer(int pointerId) const;

  private:
    void OnPointerEvent(const InputEvent& event);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data);
    void EnterExit(PointerEventData& data, GameObject* newEnter);
    void Raycast(PointerEventData& data);

    std::map<int, PointerEventData> pointers_;
    uint64_t hook_ = 0;
};

}  // namespace engine::ui
