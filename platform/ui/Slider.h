#pragma once
// A bar that shows a value between minValue and maxValue as the filled part
// of its fill image (a Filled, horizontal image from the left). Read-only:
// it takes no pointer input.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace engine::ui {

class Image;

class Slider : public Component {
  public:
    float minValue = 0;
    float maxValue = 1;
    ObjectId fillImage;  // the object whose Image is filled

    float value() const { return value_; }
    // Clamped to minValue..maxValue; the fill follows at once.
    void SetValue(float v);
    float normalizedValue() const;

    void Start() override { Apply(); }

  private:
    void Apply();
    float value_ = 0;
};

}  // namespace engine::ui
