#pragma once
// A missile: it spins as it flies, explodes on its first contact (pushing the
// bodies around it and killing the skeletons it reaches) and is gone 20 s
// after its first frame in any case. The launcher fires one from the knight.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace knight {

class MissileController : public engine::Component {
  public:
    static constexpr float kSpinPerFrame = 20;
    static constexpr float kLifetime = 20;
    static constexpr float kEffectSeconds = 2;

    std::string explosionEffect = "Knight/Explosion";
    float radiusExplosion = 5;
    float forceExplosion = 1500;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Explode();

  private:
    bool exploded_ = false;
};

class MissileLauncher : public engine::Component {
  public:
    std::string missile = "Knight/Missile";
    float missileSpeed = 12;
    engine::ObjectId knight;

    engine::GameObject* Launch();
};

}  // namespace knight
