#pragma once
// A soft dark patch on the ground under its object (the union of the
// object's shapes and its children's): an ellipse as wide as the shapes,
// flat on the plane at `groundHeight`, that shrinks and fades as the
// object rises, gone once it is `fadeHeight` above the ground. The view
// draws shadows over the ground shapes and under everything else.
#include "platform/engine/Component.h"

namespace engine {

class ContactShadow : public Component {
  public:
    float groundHeight = 0;
    float strength = 0.45f;  // the opacity at its centre, on the ground
    float spread = 1.15f;    // the ellipse's size against the shapes' width
    float fadeHeight = 4;
};

}  // namespace engine
