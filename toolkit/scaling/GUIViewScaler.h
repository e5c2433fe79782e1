#pragma once
// Scales a view designed for designedWidth to its rectangle's real width,
// once, before its first frame: local scale (x * f, y * f, 1) with
// f = rect width / designedWidth. A designed width of 0 or less leaves the
// scale alone.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

class GUIViewScaler : public engine::Component {
  public:
    float designedWidth = 0.0f;
    float scaleFactor = 1.0f;

    void Start() override;

  private:
    engine::Transform* rt = nullptr;
};
