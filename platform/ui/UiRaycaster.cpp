/*
 * Walks the draw list from back to front of the vector, so the first hit is the element painted
 * last. The clip is tested in screen space, then the point is taken into the rect's own space for
 * the graphic's test.
 */
#include "platform/ui/UiRaycaster.h"

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"

namespace engine::ui {

std::vector<RaycastResult> UiRaycaster::RaycastAll(World& world, Vector2 screenPoint) {
    const std::vector<UiDrawItem> items = UiDrawList::Collect(world);
    std::vector<RaycastResult> hits;
    // The index is unsigned, so it is compared before it is decremented; an empty list runs no
    // step.
    for (size_t i = items.size(); i-- > 0;) {
        const UiDrawItem& item = items[i];
        if (!item.raycastable || !item.graphic) continue;
        if (item.clip && !item.clip->Contains(screenPoint)) continue;
        const Transform* t = item.graphic->transform();
        if (!t->isRect()) continue;
        const Vector2 local = t->InverseTransformPoint(screenPoint).xy();
        if (!item.graphic->Raycast(local)) continue;
        hits.push_back({item.graphic->gameObject()->id(), screenPoint, item.sortingOrder, int(i)});
    }
    return hits;
}

GameObject* UiRaycaster::RaycastTop(World& world, Vector2 screenPoint) {
    const std::vector<RaycastResult> hits = RaycastAll(world, screenPoint);
    return hits.empty() ? nullptr : world.Get(hits.front().gameObject);
}

}  // namespace engine::ui
