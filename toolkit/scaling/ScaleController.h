#pragma once
// Sets its object's local scale to Scale before the first frame.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

class ScaleController : public engine::Component {
  public:
    engine::Vector3 Scale = engine::Vector3::one();

    void Start() override { transform()->SetLocalScale(Scale); }
};
