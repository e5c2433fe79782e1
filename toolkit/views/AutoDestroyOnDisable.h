#pragma once
// Destroys its own object whenever it is disabled.
#include "platform/engine/Component.h"

namespace GUIToolkit::Resource {

class AutoDestroyOnDisable : public engine::Component {
  public:
    void OnDisable() override;
};

}  // namespace GUIToolkit::Resource
