#pragma once
// Makes its rectangle cover the whole screen at the rectangle's own aspect
// (its width / height before its first frame), cropped on the overflowing
// sides. A rectangle without height is left alone.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/ui/AspectRatioFitter.h"

class AspectScaleRect : public engine::Component {
  public:
    void Awake() override;
    void Start() override;

  private:
    engine::ui::AspectRatioFitter* scaleFitter = nullptr;
    engine::Transform* rt = nullptr;
};
