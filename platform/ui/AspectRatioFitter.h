#pragma once
// Keeps its rect at `aspectRatio` (width / height): one side follows the
// other, or the rect fits inside (FitInParent) or covers (EnvelopeParent)
// the parent's rect, centred. Applied when enabled, when a setter changes
// it and at every layout pass.
#include "platform/engine/Component.h"

namespace engine::ui {

class AspectRatioFitter : public Component {
  public:
    enum class AspectMode {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };

    AspectMode aspectMode() const { return mode_; }
    void SetAspectMode(AspectMode mode);
    float aspectRatio() const { return ratio_; }
    void SetAspectRatio(float ratio);

    void OnEnable() override { Apply(); }
    void Apply();

  private:
    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1;
};

}  // namespace engine::ui
