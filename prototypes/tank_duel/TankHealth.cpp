/*
 * Keeps a tank's hp and damage through the messages it answers, with delayed calls that trim or
 * take back what a pickup gave.
 */
#include "prototypes/tank_duel/TankHealth.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "prototypes/tank_duel/Effects.h"

namespace tank_duel {

void TankHealth::Awake() {
    AnswerMessage("TakeDamage", [this](const std::any& argument) {
        TakeDamage(engine::MessageArgument<int>(argument, 0));
    });
    AnswerMessage("Add_Health", [this] {
        // At 98 hp a pickup gives 103 until the delayed call cuts it to 100; a plain hit in
        // between leaves 95.
        hp += kBonus;
        Invoke("Reduce_Health", kHealthCapDelay, [this] { hp = std::min(hp, Max_hp); });
    });
    AnswerMessage("Add_Damage", [this] {
        damage += kBonus;
        // Subtracting its own share lets overlapping bonuses end separately: 10, then 5, then 0.
        Invoke("Reduce_Damage", kDamageSeconds, [this] { damage -= kBonus; });
    });
}

void TankHealth::TakeDamage(int shooterDamage) {
    // Further hits on a dead tank must not explode it again.
    if (hp <= 0) return;
    hp -= kHitDamage + shooterDamage;
    if (hp > 0) return;
    const engine::Vector3 at = transform()->position();
    PlayClipAt(world(), tankExplosionAudio, at);
    MakeEffect(world(), tanExplosion, at + engine::Vector3::up(), transform()->rotation());
    world().Destroy(gameObject());
}

}  // namespace tank_duel
