#pragma once
// Turns its object by `rotation` degrees about the world z axis every frame.
#include "platform/engine/Component.h"

class RotatingStars : public engine::Component {
  public:
    float rotation = 0.0f;

    void Update() override;
};
