/*
 * Holds its toggles as serials, each at most once, and turns the rest off when one goes on. A
 * serial that no longer resolves stays in the list, but Toggles() skips it, and the other queries
 * go through Toggles().
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle->serial()) == toggles_.end()) {
        toggles_.push_back(toggle->serial());
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle->serial());
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (uint64_t serial : toggles_) {
        if (Toggle* t = world().ResolveComponent<Toggle>(serial)) out.push_back(t);
    }
    return out;
}

// Toggles() returns a new vector, so an event handler run by SetIsOn may register or unregister
// toggles without breaking this loop. SetIsOn(false) does not call back into the group.
void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    for (Toggle* other : Toggles()) {
        if (other != toggle && other->isOn()) other->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles()) {
        if (t->isOn()) return true;
    }
    return false;
}

}  // namespace engine::ui
