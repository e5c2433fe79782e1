#pragma once
// What the pointer is over in the 3D view: the nearest collider hit by a ray
// from the main camera through the pointer. A PointerTarget hears when the
// pointer enters and leaves one of its object's colliders.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace click_to_move {

// The nearest hit within maxDistance; nothing when the ray meets nothing or
// there is no main camera.
std::optional<engine::RaycastHit> PointerHit(float maxDistance = 1000);

class PointerTarget : public engine::Component {
  public:
    void Update() override;
    bool pointerOver() const { return over_; }

  protected:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

  private:
    bool over_ = false;
};

}  // namespace click_to_move
