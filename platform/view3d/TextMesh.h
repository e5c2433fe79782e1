#pragma once
// A line of text standing in the 3D view: centred on its object, facing the
// object's -z (towards a camera that looks along +z), `characterSize` world
// units high.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class TextMesh : public Component {
  public:
    std::string text;
    Color color = Color::white();
    float characterSize = 1;
    int fontPixels = 64;  // the resolution it is drawn at
    std::string fontFamily = "Sans Bold";
    int sortingOrder = 0;
};

}  // namespace engine
