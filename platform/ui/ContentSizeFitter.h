#pragma once
// Sizes its own rect to its content along each axis: to the preferred (or
// minimum) size that LayoutUtility reports for the object.
#include "platform/engine/Component.h"

namespace engine::ui {

class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void OnEnable() override { Apply(); }
    void Apply();
};

}  // namespace engine::ui
