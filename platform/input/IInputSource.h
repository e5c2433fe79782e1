#pragma once
// Where a frame's input events come from: the window, or a script.
#include <vector>

#include "platform/input/InputEvent.h"

namespace engine {

class IInputSource {
  public:
    virtual ~IInputSource() = default;
    // Appends the events that arrived since the last call, oldest first.
    // Called once per frame.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
