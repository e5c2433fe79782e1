#pragma once
// Turns its object by 3 degrees about its own z axis every frame (a step per
// frame, not per second).
#include "platform/engine/Component.h"

class Rotate : public engine::Component {
  public:
    static constexpr float kDegreesPerFrame = 3.0f;

    void Update() override;
};
