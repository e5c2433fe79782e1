/*
 * Steps the 3D scene, then the 2D one, from a single physics-phase hook.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/engine/World.h"

namespace engine {

PhysicsSystem::PhysicsSystem(World& world)
    : world_(world), space3D_(world, false), space2D_(world, true) {
    hook_ = world_.AddHook(FramePhase::Physics, [this] {
        const float dt = world_.time().fixedDeltaTime;
        // Counted first, so contact calls made inside Step already include this step.
        ++steps_;
        space3D_.Step(dt);
        space2D_.Step(dt);
    });
}

PhysicsSystem::~PhysicsSystem() {
    // The hook's lambda captures this, so it must not outlive the system.
    world_.RemoveHook(hook_);
}

PhysicsSystem& PhysicsSystem::Of(World& world) {
    return world.System<PhysicsSystem>();
}

}  // namespace engine
