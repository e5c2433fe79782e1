#pragma once
// Clips the elements below this object to its rect (the rect's bounding
// box on screen). With `showMaskGraphic` off the graphic on the mask's own
// object is not drawn (it still takes the pointer).
#include "platform/engine/Component.h"

namespace engine::ui {

class Mask : public Component {
  public:
    bool showMaskGraphic = true;
};

}  // namespace engine::ui
