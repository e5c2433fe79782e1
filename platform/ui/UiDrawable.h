#pragma once
// Base of every component that the interface renderer draws: graphics,
// lines and particles. A drawable paints itself through the painter, which
// knows the frame, the group alpha in force and the textures of sprites.
#include "platform/engine/Component.h"

namespace engine::ui {

class UiPainter;

class UiDrawable : public Component {
  public:
    virtual void Paint(UiPainter& painter) = 0;
};

}  // namespace engine::ui
