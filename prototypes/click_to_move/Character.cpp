/*
 * Shows contacts on a character by recolouring one of its parts. Awake creates the Movement that
 * the header's move calls go through, so it has to run before them, and saves the part's colour.
 * The trigger and collision callbacks all end in Touch, which paints the part red or puts the
 * saved colour back.
 */
#include "prototypes/click_to_move/Character.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/view3d/PrimitiveRenderer.h"

namespace click_to_move {

void Character::Awake() {
    id = engine::Random::Range(1, 100);
    movement = std::make_unique<Movement>(this);
    if (engine::PrimitiveRenderer* r = marked()) originalColor = r->color;
}

engine::PrimitiveRenderer* Character::marked() const {
    const std::vector<engine::PrimitiveRenderer*> parts =
        gameObject()->GetComponentsInChildren<engine::PrimitiveRenderer>();
    // With fewer than two renderers nothing is marked, and contacts change no colour.
    return parts.size() > 1 ? parts[1] : nullptr;
}

void Character::Touch(bool touching) {
    engine::PrimitiveRenderer* r = marked();
    if (!r) return;
    r->color = touching ? engine::Color{1, 0, 0, 1} : originalColor;
}

void Character::OnTriggerEnter(engine::Collider&) {
    Touch(true);
}
void Character::OnTriggerExit(engine::Collider&) {
    Touch(false);
}
void Character::OnCollisionEnter(const engine::Collision&) {
    Touch(true);
}
void Character::OnCollisionExit(const engine::Collision&) {
    Touch(false);
}

}  // namespace click_to_move
