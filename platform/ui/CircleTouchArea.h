#pragma once
// An invisible, round touch area: it draws nothing and is hit only within
// `radius` of its rect's centre (in its own space), so that round areas set
// side by side leave the corners between them free. It takes pointer events
// for the handlers on its object like any other element.
#include "platform/ui/Graphic.h"

namespace engine::ui {

class CircleTouchArea : public Graphic {
  public:
    float radius = 0;

    bool Raycast(Vector2 localPoint) const override;
    void Paint(UiPainter&) override {}
};

}  // namespace engine::ui
