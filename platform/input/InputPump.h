#pragma once
// Moves each frame's input from a source (the window or a script) into the
// world at the start of the frame: the Input state, the frame's event list
// that the interface layer reads, and the application events (window closed
// -> quit, minimised or hidden -> pause, restored or shown -> resume, resized ->
// screen size).
#include <functional>
#include <span>
#include <vector>

#include "platform/input/IInputSource.h"
#include "platform/input/InputEvent.h"

namespace engine {

class World;

class InputPump {
  public:
    InputPump(World& world, IInputSource* source);
    ~InputPump();
    InputPump(const InputPump&) = delete;
    InputPump& operator=(const InputPump&) = delete;

    // This frame's events, oldest first (empty outside a pumped frame).
    static std::span<const InputEvent> FrameEvents();

    // Called after a resume, e.g. to tell the frame clock.
    std::function<void()> onResumed;

  private:
    void Pump();

    World& world_;
    IInputSource* source_;
    uint64_t hook_ = 0;
};

}  // namespace engine
