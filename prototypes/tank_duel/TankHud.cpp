/*
 * Rewrites the label from the tank's current values after the frame's updates, so it stores
 * nothing and bonuses vanish from it as they end.
 */
#include "prototypes/tank_duel/TankHud.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "prototypes/tank_duel/TankHealth.h"
#include "prototypes/tank_duel/TankMovement.h"

namespace tank_duel {

void TankHud::LateUpdate() {
    auto* label = GetComponent<engine::ui::Text>();
    if (!label) return;
    engine::GameObject* o = world().Get(tank);
    // The id no longer finds an object once the tank is destroyed.
    if (!o) {
        label->text = player + ": destroyed";
        return;
    }
    std::string text = player;
    if (const auto* health = o->GetComponent<TankHealth>())
        text += ": " + std::to_string(health->hp) + " hp";
    if (const auto* health = o->GetComponent<TankHealth>(); health && health->damage > 0)
        text += ", damage +" + std::to_string(health->damage);
    // 5 is the speed without a bonus. With both bonuses the label reads like "Player 1: 92 hp,
    // damage +5, speed 10".
    if (const auto* movement = o->GetComponent<TankMovement>(); movement && movement->speed > 5)
        text += ", speed " + std::to_string(static_cast<int>(movement->speed));
    label->text = text;
}

}  // namespace tank_duel
