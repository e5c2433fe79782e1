#pragma once
// Helpers of the functions that subscribe a board's components to the
// screens' notifications (ListenToScreens, search_board::HearScreens).
#include <vector>

#include "platform/engine/World.h"

namespace screen_listeners {

// Every component of type T in the world, active or not, that does not yet
// hear `event`; none when the event is not given. So a second call wires only
// the components made since the first.
template <class T, class Event>
std::vector<T*> Unwired(engine::World& world, Event* event) {
    std::vector<T*> out;
    if (!event) return out;
    for (T* component : world.FindObjectsOfType<T>(true)) {
        if (!event->HasListenerOwnedBy(component)) out.push_back(component);
    }
    return out;
}

// A listener that acts only while its component is active and enabled.
template <class C, class F>
auto WhileEnabled(C* component, F call) {
    return [component, call](const auto&... args) {
        if (component->isActiveAndEnabled()) call(args...);
    };
}

}  // namespace screen_listeners
