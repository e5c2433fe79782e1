/*
 * Ticks a list of objects from a single frame hook that lasts as long as the driver. The pointers
 * are not owned, so each object must remove itself before it is destroyed.
 */
#include "platform/anim/AnimationDriver.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace engine {

AnimationDriver::AnimationDriver(World& world) : world_(world) {
    hook_ = world_.AddHook(
        FramePhase::Tweens,
        [this] {
            const float dt = world_.time().deltaTime;
            // A tick may enable or disable others: walk a copy, skip the removed.
            const auto snapshot = animated_;
            // An object added during this walk is not in the copy and gets its first tick next
            // frame.
            for (Animated* a : snapshot) {
                if (std::find(animated_.begin(), animated_.end(), a) != animated_.end())
                    a->Tick(dt);
            }
        },
        100);
}

AnimationDriver::~AnimationDriver() {
    world_.RemoveHook(hook_);
}

void AnimationDriver::Add(Animated* animated) {
    if (std::find(animated_.begin(), animated_.end(), animated) == animated_.end())
        animated_.push_back(animated);
}

void AnimationDriver::Remove(Animated* animated) {
    std::erase(animated_, animated);
}

}  // namespace engine
