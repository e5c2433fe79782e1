/*
 * Hit-tests a circle around the rect's centre by comparing squared distances; the rect's own edges
 * do not limit it.
 */
#include "platform/ui/CircleTouchArea.h"

#include "platform/engine/Transform.h"

namespace engine::ui {

bool CircleTouchArea::Raycast(Vector2 localPoint) const {
    const Rect r = transform()->rect();
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const Vector2 d = localPoint - centre;
    return d.x * d.x + d.y * d.y <= radius * radius;
}

}  // namespace engine::ui
