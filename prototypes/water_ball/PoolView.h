#pragma once
// Keeps the whole pool in view on a screen narrower than the one the match
// camera was placed for: the camera backs away along its line of sight until
// the view is as wide as it was there.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace water_ball {

class PoolView : public engine::Component {
  public:
    float designAspect = 1.6f;  // width / height the camera's place was chosen for
    engine::Vector3 lookAt;     // the point the camera looks at

    void Start() override;
    void LateUpdate() override;

  private:
    engine::Vector3 designPosition_;
};

}  // namespace water_ball
