#pragma once
// A directional light: it shines along its object's +z. The first enabled
// light also gives the scene's ambient colour. A scene without lights is
// lit from the upper left in front of the view.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Light : public Component {
  public:
    Color color = Color::white();
    float intensity = 1;
    Color ambient{0.35f, 0.35f, 0.38f, 1};
};

}  // namespace engine
