#pragma once
// A directional light: it shines along its object's +z. The first enabled
// light also gives the scene's fill: a face turned up takes the sky's
// `ambient`, a face turned down the light bounced off the ground
// (`groundAmbient`), the ones between a blend. A scene without lights is
// lit from the upper left in front of the view with the default fill.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Light : public Component {
  public:
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 0.72f;
    Color ambient{0.48f, 0.52f, 0.6f, 1};
    Color groundAmbient{0.3f, 0.27f, 0.24f, 1};
};

}  // namespace engine
