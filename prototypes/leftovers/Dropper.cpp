/*
 * Checks the balls dropped earlier, then counts down to the next drop. A ball's fate is read from
 * its last recorded height, since its object can no longer be asked once it is gone.
 */
#include "prototypes/leftovers/Dropper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "prototypes/leftovers/Labels.h"

namespace leftovers {

void Dropper::Start() {
    next_ = 0.5f;
}

void Dropper::Update() {
    // Balls gone since the last frame: caught when last seen above the ground.
    std::vector<Drop> alive;
    for (const Drop& d : drops_) {
        if (engine::GameObject* o = world().Get(d.id)) {
            alive.push_back({d.id, o->transform()->position().y});
        } else if (d.lastY > groundY + 0.6f) {
            // With groundY at -3.5 a ball last seen at -2 counts, while one at -3 is under the
            // -2.9 limit and does not.
            ++caught;
            engine::GameObject* c = world().Get(counter);
            if (auto* rows = c ? c->GetComponent<QoGameController>() : nullptr) ++rows->blockNum;
        }
    }
    drops_ = std::move(alive);
    next_ -= world().time().deltaTime;
    if (next_ > 0) return;
    next_ = period;
    engine::GameObject* ball = world().Instantiate(dropTemplate);
    if (!ball) return;
    const engine::Vector3 at = transform()->position();
    ball->transform()->SetPosition({at.x + engine::Random::Range(-halfWidth, halfWidth), at.y, 0});
    drops_.push_back({ball->id(), at.y});
}

}  // namespace leftovers
