#pragma once
// Leap-frogs the two floor pieces: once the runner is more than 32 units
// past the piece it runs on, that piece moves 100 units ahead of the other.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace lane_runner {

class FloorSetter : public engine::Component {
  public:
    engine::ObjectId floorOnRunning;
    engine::ObjectId floorForward;

    void Update() override;
};

}  // namespace lane_runner
