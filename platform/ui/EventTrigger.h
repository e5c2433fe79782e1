/*
 * Forwards each pointer callback to the event stored for its kind, so code can subscribe without
 * writing a handler class. The event system calls the On... methods, which all pass through Raise,
 * and Get hands out the same stored event to subscribe to.
 */
#pragma once
// Pointer events of its object as events that code subscribes to, one per
// kind: trigger.Get(EventTriggerType::PointerDown).Add(this, [](PointerEventData&) {...}).
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/EventInterfaces.h"

namespace engine::ui {

// The values index `events_`, so they must stay consecutive from zero, with Count last as the
// array size; Count itself is not a valid kind.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Count,
};

// Implementing an interface is enough to be chosen as handler, even with no subscribers. An
// enabled trigger therefore takes presses, clicks and drags that would otherwise reach a handler
// on an ancestor.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    Event<PointerEventData&>& Get(EventTriggerType type) { return events_[size_t(type)]; }

    void OnPointerEnter(PointerEventData& e) override { Raise(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Raise(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }

  private:
    void Raise(EventTriggerType type, PointerEventData& e) { events_[size_t(type)].Raise(e); }

    std::array<Event<PointerEventData&>, size_t(EventTriggerType::Count)> events_;
};

}  // namespace engine::ui
