#pragma once
// The magnet's trigger zone around the runner: every coin that enters it
// is pulled in, and taken once it is close.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/Routine.h"

namespace lane_runner {

class MagnetCollider : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    // Once per frame: the coin closes in on the runner by frame time x 5 of
    // the gap; closer than 0.5 it is counted and taken.
    engine::Routine HitCoin(engine::ObjectId coin);
};

}  // namespace lane_runner
