/*
 * Draws in the coins that enter the zone, with one coroutine for each, so several can be on their
 * way at once.
 */
#include "prototypes/lane_runner/MagnetCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "prototypes/lane_runner/Item.h"
#include "prototypes/lane_runner/PlayerController.h"

namespace lane_runner {

void MagnetCollider::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Coin")) return;
    StartCoroutine(HitCoin(other.gameObject()->id()));
}

engine::Routine MagnetCollider::HitCoin(engine::ObjectId coin) {
    for (;;) {
        // Looked up again each frame, because the runner may touch the coin first and destroy it
        // between two steps.
        engine::GameObject* c = world().Get(coin);
        PlayerController* runner = PlayerController::instance();
        if (!c || c->destroyed() || !runner) co_return;
        const engine::Vector3 target = runner->transform()->position();
        // At 0.02 s a frame the coin covers 0.02 x 5 = a tenth of the remaining gap, so it slows
        // down as it gets near.
        const engine::Vector3 at =
            engine::Vector3::Lerp(c->transform()->position(), target, world().time().deltaTime * 5);
        c->transform()->SetPosition(at);
        if (engine::Vector3::Distance(at, target) < 0.5f) {
            // A coin pulled in before its own touch with the runner still counts.
            if (auto* item = c->GetComponent<Coin>()) item->Collect();
            if (auto* item = c->GetComponent<Item>()) item->HitItem();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace lane_runner
