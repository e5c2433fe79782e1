#pragma once
// Keeps at most one of its toggles on. Without `allowSwitchOff` the toggle
// that is on cannot be turned off by clicking it.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> Toggles() const;

  private:
    std::vector<uint64_t> toggles_;
};

}  // namespace engine::ui
