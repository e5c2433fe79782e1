#pragma once
// A tank's health and damage value. A shell's hit ("TakeDamage", with the
// damage value its shooter had when it fired) costs 8 plus that value; a
// damage pickup raises this tank's own value, and so the hits of its shells,
// by 5 for 10 s; a health pickup adds 5, capped at Max_hp 0.1 s later. At 0
// or less the tank explodes.
#include <string>

#include "platform/engine/Component.h"

namespace tank_duel {

class TankHealth : public engine::Component {
  public:
    static constexpr int kHitDamage = 8;  // what a shell of a tank without bonus costs
    static constexpr int kBonus = 5;
    static constexpr float kDamageSeconds = 10;
    static constexpr float kHealthCapDelay = 0.1f;

    int hp = 100;
    int Max_hp = 100;
    int damage = 0;
    std::string tanExplosion = "TankDuel/TankExplosion";
    std::string tankExplosionAudio = "AudioClip/openbox";

    void Awake() override;
    void TakeDamage(int shooterDamage);
    bool dead() const { return hp <= 0; }
};

}  // namespace tank_duel
