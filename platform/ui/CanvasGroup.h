#pragma once
// Settings for a whole subtree: `alpha` multiplies into every element
// below (groups below multiply in turn), `interactable` off makes the
// buttons and toggles below ignore the pointer, `blocksRaycasts` off lets
// the pointer pass through every element below. With `ignoreParentGroups`
// the groups above stop counting from here down.
#include "platform/engine/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine::ui
