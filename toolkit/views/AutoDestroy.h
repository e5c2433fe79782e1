#pragma once
// Destroys its own object destroyTime seconds (scaled) after its first frame.
#include "platform/engine/Component.h"

class AutoDestroy : public engine::Component {
  public:
    float destroyTime = 0.7f;

    void Start() override;
};
