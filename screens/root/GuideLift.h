#pragma once
// Lifts an interface object above a guide's overlay while the guide is up: a
// canvas of its own with its own sorting order and, when the object must
// answer taps there, a raycaster; Drop removes both again.
#include <cstdint>

#include "platform/engine/GameObject.h"

class GuideLift {
  public:
    // Does nothing when the object is missing or already lifted.
    void Lift(engine::GameObject* object, int sortingOrder, bool withRaycaster);
    void Drop(engine::World& world);
    bool lifted() const { return canvas_ != 0; }

  private:
    uint64_t canvas_ = 0;
    uint64_t raycaster_ = 0;
};
