/*
 * Finds an element's canvas by walking up from its own object past disabled ones, and by default
 * counts the whole rect as hit.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        Canvas* c = t->gameObject()->GetComponent<Canvas>();
        if (c && c->enabled()) return c;
    }
    return nullptr;
}

bool Graphic::Raycast(Vector2 localPoint) const {
    return transform()->rect().Contains(localPoint);
}

}  // namespace engine::ui
