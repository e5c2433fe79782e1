/*
 * Destroys objects: either whatever enters a trigger or, from Start, the component's own object
 * after the delay in its public field.
 */
#include "prototypes/leftovers/Lifetimes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace leftovers {

void Delete_Poop::OnTriggerEnter2D(engine::Collider& other) {
    engine::GameObject* entering = other.gameObject();
    // The x comes from the entering object and the height from kGroundY, so the splash sits on the
    // ground line. If no splash is made, the object still goes.
    const float x = entering->transform()->position().x;
    if (engine::GameObject* splash = world().Instantiate(Poopsplash)) {
        splash->transform()->SetPosition({x, kGroundY, 0});
        splash->transform()->SetRotation(engine::Quaternion::identity());
    }
    world().Destroy(entering);
}

void Delete_playerpop::OnTriggerEnter2D(engine::Collider& other) {
    world().Destroy(other.gameObject());
}

void Destroy::Start() {
    // Memory is freed with the object; there is no collector to ask.
    world().Destroy(gameObject(), lifetime);
}

void DestroyForTime::Start() {
    world().Destroy(gameObject(), Time);
}

}  // namespace leftovers
