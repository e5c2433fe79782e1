#pragma once
// Keeps a target that the scene wires by address honest across deferred
// calls: the first time an address is checked its object (or component) is
// remembered by id, and later checks of the same address succeed only while
// that object or component is alive. A dead target is reset to nullptr, so a
// timed Play or a disable after the target was destroyed does nothing.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

class TargetWatch {
  public:
    bool Check(engine::Transform*& target) {
        if (!target) return Forget();
        engine::World* world = engine::World::Current();
        if (!world) return false;
        if (target != seen_) {
            seen_ = target;
            object_ = target->gameObject()->id();
            return true;
        }
        if (world->IsAlive(object_)) return true;
        target = nullptr;
        return Forget();
    }

    template <class C>
    bool Check(C*& target) {
        if (!target) return Forget();
        engine::World* world = engine::World::Current();
        if (!world) return false;
        if (target != seen_) {
            seen_ = target;
            serial_ = target->serial();
            return true;
        }
        if (world->ResolveComponent<C>(serial_) == target) return true;
        target = nullptr;
        return Forget();
    }

  private:
    bool Forget() {
        seen_ = nullptr;
        return false;
    }

    const void* seen_ = nullptr;
    engine::ObjectId object_;
    uint64_t serial_ = 0;
};
