#pragma once
// Overrides what layout groups and size fitters read from an element.
// Negative values mean "not set": the element's own content decides.
#include "platform/engine/Component.h"

namespace engine::ui {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace engine::ui
