/*
 * Lifts an object over the overlay and puts it back, using only the components on the object
 * itself as the record of its state.
 */
#include "board/tutorial/GuideDrawingLayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace GuideDrawingLayer {

void Add(engine::GameObject* object, bool takesPointer) {
    if (!object) return;
    auto* canvas = object->GetComponent<engine::ui::Canvas>();
    // An existing canvas is reused, so calling Add again does not stack a second one.
    if (!canvas) canvas = object->AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    // Without a raycaster the object is drawn on top but takes no pointer from this layer.
    if (takesPointer && !object->GetComponent<engine::ui::GraphicRaycaster>()) {
        object->AddComponent<engine::ui::GraphicRaycaster>();
    }
}

void Remove(engine::GameObject* object) {
    if (!object) return;
    // The raycaster first: a canvas without one is drawn but never hit.
    if (auto* raycaster = object->GetComponent<engine::ui::GraphicRaycaster>()) {
        object->world().Destroy(raycaster);
    }
    if (auto* canvas = object->GetComponent<engine::ui::Canvas>()) {
        // Switched off before the destroy call, so Has answers false even if the canvas is still
        // attached.
        canvas->overrideSorting = false;
        object->world().Destroy(canvas);
    }
}

bool Has(const engine::GameObject* object) {
    if (!object) return false;
    const auto* canvas = object->GetComponent<engine::ui::Canvas>();
    return canvas && canvas->overrideSorting;
}

}  // namespace GuideDrawingLayer
