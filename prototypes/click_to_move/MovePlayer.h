#pragma once
// The ground: a click released on it asks the server to move this copy's
// character to the rounded point one unit above the pointer's hit.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "prototypes/click_to_move/IntVector3.h"

namespace click_to_move {

class MovePlayer : public engine::Component {
  public:
    static constexpr float kMaxRayLength = 1000;

    // Where a ray from the main camera through the pointer meets this
    // object's collider; nothing when it misses.
    std::optional<engine::Vector3> MouseHitPoint() const;
    std::optional<IntVector3> FindDestination() const;
    void Update() override;
};

}  // namespace click_to_move
