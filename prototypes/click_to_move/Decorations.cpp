/*
 * Gives the scenery its answer to the pointer. PointerTarget's Update decides when the pointer
 * enters or leaves and calls the hooks here, which recolour a renderer or switch a light object.
 */
#include "prototypes/click_to_move/Decorations.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/view3d/PrimitiveRenderer.h"

namespace click_to_move {

// Keeps the colour that OnPointerExit puts back, so it has to run before the first enter paints
// over it.
void Monster::Start() {
    if (auto* r = gameObject()->GetComponentInChildren<engine::PrimitiveRenderer>())
        originalColor = r->color;
}

void Monster::OnPointerEnter() {
    if (auto* r = gameObject()->GetComponentInChildren<engine::PrimitiveRenderer>())
        r->color = {1, 0, 0, 1};
}

void Monster::OnPointerExit() {
    if (auto* r = gameObject()->GetComponentInChildren<engine::PrimitiveRenderer>())
        r->color = originalColor;
}

void NPC::Start() {
    SetLight(false);
}

void NPC::SetLight(bool on) {
    // Looked up by id on each call; when the id finds no object, nothing happens.
    if (engine::GameObject* light = world().Get(onMouseOverLight)) light->SetActive(on);
}

}  // namespace click_to_move
