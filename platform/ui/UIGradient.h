#pragma once
// A two-colour gradient over the graphic on the same object: `color1` at
// the top edge runs into `color2` at the bottom edge, multiplied into the
// graphic's own colour. Disabled, the graphic shows its plain colour.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::ui {

class UIGradient : public Component {
  public:
    Color color1 = Color::white();
    Color color2 = Color::white();
};

}  // namespace engine::ui
