#include "prototypes/tank_duel/Shell.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "prototypes/tank_duel/Effects.h"

namespace tank_duel {

void Shell::OnTriggerEnter(engine::Collider& other) {
    // Contacts begun in the same step as the first one find the shell gone.
    if (exploded_) return;
    exploded_ = true;
    const engine::Vector3 at = transform()->position();
    PlayClipAt(world(), shellExplosionAudio, at);
    MakeEffect(world(), explosion, at, transform()->rotation());
    world().Destroy(gameObject());
    engine::GameObject* hit = other.gameObject();
    if (hit->CompareTag("tank"))
        hit->SendMessage("TakeDamage", damage, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace tank_duel
