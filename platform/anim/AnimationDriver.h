#pragma once
// Moves every clip player and animator of a world on once per frame, after
// the routines and tweens and before LateUpdate, in the order they were
// enabled.
#include <cstdint>
#include <vector>

#include "platform/engine/WorldSystem.h"

namespace engine {

class World;

class Animated {
  public:
    virtual ~Animated() = default;
    virtual void Tick(float deltaTime) = 0;
};

class AnimationDriver : public WorldSystem {
  public:
    explicit AnimationDriver(World& world);
    ~AnimationDriver() override;

    void Add(Animated* animated);
    void Remove(Animated* animated);

  private:
    World& world_;
    uint64_t hook_ = 0;
    std::vector<Animated*> animated_;
};

}  // namespace engine
