#pragma once
// Fires a shell from the tank's "FirePosition" when its fire key goes down.
// The shell carries the tank's damage value at that moment. Without a key of
// its own, player 1 fires with Space and player 2 with Return.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "platform/input/KeyCode.h"

namespace tank_duel {

class TankAttack : public engine::Component {
  public:
    float shellSpeed = 10;
    engine::KeyCode firekey = engine::KeyCode::None;  // None: the player's default
    std::string shell = "TankDuel/Shell";
    std::string ShotAudio = "AudioClip/click";

    static engine::KeyCode DefaultFireKey(int player);

    void Start() override;
    void Update() override;
    // Makes and launches one shell; the shell, or null.
    engine::GameObject* Fire();

  private:
    engine::ObjectId firePosition_;
};

}  // namespace tank_duel
