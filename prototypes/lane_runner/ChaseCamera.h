#pragma once
// Keeps the camera behind and above its target, following its lane change
// halfway and its height not at all, looking ahead along the track.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"

namespace lane_runner {

class ChaseCamera : public engine::Component {
  public:
    engine::ObjectId target;
    engine::Vector3 offset{0, 4.2f, -7.5f};
    float lookAhead = 8;

    void LateUpdate() override;
};

}  // namespace lane_runner
