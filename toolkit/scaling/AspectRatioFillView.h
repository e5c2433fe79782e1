#pragma once
// Makes the picture on its object cover the whole screen without
// distortion, cropped on the overflowing sides, before its first frame. An
// image without a picture leaves the rectangle untouched.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"

class AspectRatioFillView : public engine::Component {
  public:
    void Awake() override;
    void Start() override;

  private:
    engine::ui::AspectRatioFitter* scaleFitter = nullptr;
    engine::ui::Image* img = nullptr;
    engine::Transform* rt = nullptr;
};
