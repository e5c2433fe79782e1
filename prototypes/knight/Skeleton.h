#pragma once
// Skeletons: they turn to a living knight within 10, walk up to it and attack
// within 2; their swords hurt the knight during their "Attack" state. A
// spawner keeps the ground filled up to a count that follows its area, never
// near the knight.
#include <string>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace engine {
class Animator;
}

namespace knight {

class SkeletonController : public engine::Component {
  public:
    static constexpr float kSightDistance = 10;
    static constexpr float kAttackDistance = 2;
    static constexpr float kSlashEnemyDelay = 1.2f;
    static constexpr float kDestroyAfterDeath = 4;

    float maxhealth = 50;
    float currenthealth = 50;
    float speed = 1;
    std::string bloodParticles = "Knight/Blood";
    engine::ObjectId healthBar;       // a bar whose x scale is its fill
    engine::ObjectId skeletonCanvas;  // what holds the bar
    engine::ObjectId knight;
    bool isAllive = true;

    void Start() override;
    void Update() override;
    void ProcessAttack(float damage);
    void BeAttack(float damage);
    void BeGunAttack(float damage);
    void BeMissileAttack(float damage);
    void ExitAttack();
    bool GetIsAllive() const { return isAllive; }

    engine::Animator* animator() const;
    bool InState(const char* state) const;
};

class SwordSkeletonAttack : public engine::Component {
  public:
    float damAttack = 10;
    engine::ObjectId skeleton;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

class RandomSkeleton : public engine::Component {
  public:
    engine::ObjectId plan;
    std::string modelSkeleton = "Knight/Skeleton";
    engine::ObjectId player;
    float distanceFromPlayer = 10;
    float density = 0.1f;
    float radius = 2;
    int maxSkeleton = 0;
    size_t arraySkeleton = 0;
    engine::Bounds bounds;

    void Start() override;
    void Update() override;
    // One spawn attempt at a point; the new skeleton or null.
    engine::GameObject* TrySpawnAt(float x, float z);
};

}  // namespace knight
