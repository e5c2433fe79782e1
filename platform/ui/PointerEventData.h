#pragma once
// What the event system knows about one pointer (the mouse or one finger)
// while it sends that pointer's events. Positions are screen pixels with y
// upward from the bottom-left corner, the space of root canvases. Objects
// are held by id: a destroyed one reads as null.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "platform/input/InputEvent.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

struct RaycastResult {
    ObjectId gameObject;
    Vector2 screenPosition;
    int sortingOrder = 0;
    int depth = 0;  // draw position; higher is nearer the viewer
};

class PointerEventData {
  public:
    explicit PointerEventData(World* world = nullptr) : world_(world) {}

    int pointerId = kMousePointerId;
    MouseButton button = MouseButton::Left;
    Vector2 position;
    Vector2 delta;  // since the pointer's last event
    Vector2 pressPosition;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    ObjectId pointerEnterId;     // the object the pointer is over
    ObjectId pointerPressId;     // the object that took the press
    ObjectId rawPointerPressId;  // the object under the pointer at the press
    ObjectId pointerDragId;      // the object that takes the drag
    std::vector<ObjectId> hovered;

    GameObject* pointerEnter() const { return Resolve(pointerEnterId); }
    GameObject* pointerPress() const { return Resolve(pointerPressId); }
    GameObject* rawPointerPress() const { return Resolve(rawPointerPressId); }
    GameObject* pointerDrag() const { return Resolve(pointerDragId); }
    GameObject* currentRaycastObject() const { return Resolve(pointerCurrentRaycast.gameObject); }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }

  private:
    GameObject* Resolve(ObjectId id) const;
    World* world_;
};

}  // namespace engine::ui
