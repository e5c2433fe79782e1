#pragma once
// A shell: on its first contact it explodes where it is and, when it met a
// tank, tells that tank "TakeDamage" with its shooter's damage value.
#include <string>

#include "platform/engine/Component.h"

namespace tank_duel {

class Shell : public engine::Component {
  public:
    std::string explosion = "TankDuel/ShellExplosion";
    std::string shellExplosionAudio = "AudioClip/openbox";
    int damage = 0;  // the shooter's damage value when it fired

    void OnTriggerEnter(engine::Collider& other) override;

  private:
    bool exploded_ = false;
};

}  // namespace tank_duel
