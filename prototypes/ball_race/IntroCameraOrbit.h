#pragma once
// Turns its object about the vertical axis through the orbit target, three
// degrees per second of physics time (the title's camera rides on it).
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace ball_race {

class IntroCameraOrbit : public engine::Component {
  public:
    engine::ObjectId OrbitTarget;

    void FixedUpdate() override;
};

}  // namespace ball_race
