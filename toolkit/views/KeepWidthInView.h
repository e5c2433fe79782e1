#pragma once
// Keeps a camera's view as wide as on the screen shape it was placed for: on
// a narrower screen a perspective camera backs away from the point it looks
// at, along its line of sight, and an orthographic one shows a taller view,
// so that nothing is cut off at the sides.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace world_kit {

class KeepWidthInView : public engine::Component {
  public:
    float designAspect = 1;  // width / height the camera's place was chosen for
    engine::Vector3 lookAt;  // the point the camera looks at

    void Start() override;
    void LateUpdate() override;

  private:
    engine::Vector3 designPosition_;
    float designHalfHeight_ = 0;
};

// Adds the component to the camera's object.
KeepWidthInView* KeepWidth(engine::Component* camera, engine::Vector3 lookAt, float designAspect);

}  // namespace world_kit
