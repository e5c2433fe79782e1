#pragma once
// The world's physics: a 3D scene and a 2D scene (bodies locked to the
// z = 0 plane), both stepped in the fixed steps of the frame, after every
// FixedUpdate. Made on first use by any collider or body.
#include <memory>

#include "platform/engine/WorldSystem.h"
#include "platform/physics/PhysicsSpace.h"

namespace engine {

class PhysicsSystem : public WorldSystem {
  public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    static PhysicsSystem& Of(World& world);

    PhysicsSpace& space3D() { return space3D_; }
    PhysicsSpace& space2D() { return space2D_; }
    PhysicsSpace& SpaceFor(bool planar) { return planar ? space2D_ : space3D_; }
    // Fixed steps taken so far.
    long steps() const { return steps_; }

  private:
    World& world_;
    PhysicsSpace space3D_;
    PhysicsSpace space2D_;
    uint64_t hook_ = 0;
    long steps_ = 0;
};

}  // namespace engine
