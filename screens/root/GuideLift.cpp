/*
 * Adds sorting components to an object and removes them later, remembering them by serial number.
 */
#include "screens/root/GuideLift.h"

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

void GuideLift::Lift(engine::GameObject* object, int sortingOrder, bool withRaycaster) {
    if (!object || lifted()) return;
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    // A serial, unlike a pointer, can be looked up again after the object and its components are
    // gone.
    canvas_ = canvas->serial();
    if (withRaycaster) raycaster_ = object->AddComponent<engine::ui::GraphicRaycaster>()->serial();
}

void GuideLift::Drop(engine::World& world) {
    for (uint64_t serial : {raycaster_, canvas_}) {
        if (engine::Component* c = world.FindComponentBySerial(serial)) world.Destroy(c);
    }
    // Zero means not lifted, so the next Lift works again.
    canvas_ = raycaster_ = 0;
}
