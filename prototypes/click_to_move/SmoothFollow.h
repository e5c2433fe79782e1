#pragma once
// A camera that follows its target from behind and above, easing towards
// its place and looking at the target.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace click_to_move {

class SmoothFollow : public engine::Component {
  public:
    engine::ObjectId target;
    float distance = 9;
    float height = 7;
    float damping = 3;

    void LateUpdate() override;
};

}  // namespace click_to_move
