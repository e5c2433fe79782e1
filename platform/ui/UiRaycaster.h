#pragma once
// Finds the interface elements under a screen point (pixels, y upward), in
// the order the pointer meets them: the last drawn first. Only elements with
// `raycastTarget` on, on a canvas with an enabled GraphicRaycaster, not below
// a canvas group that blocks no raycasts and inside every mask above them
// count. Turned and scaled rects are tested in their own space.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/PointerEventData.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

class UiRaycaster {
  public:
    static std::vector<RaycastResult> RaycastAll(World& world, Vector2 screenPoint);
    // The topmost element's object, or null.
    static GameObject* RaycastTop(World& world, Vector2 screenPoint);
};

}  // namespace engine::ui
