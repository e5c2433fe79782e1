/*
 * Once per frame a world hook empties one shared event list, refills it from the source, hands it
 * to Input and then acts on the application events in it. The list is a function-local static, so
 * a span from FrameEvents views storage that the next Pump rewrites.
 */
#include "platform/input/InputPump.h"

#include "platform/device/Screen.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

std::vector<InputEvent>& Frame() {
    static std::vector<InputEvent> events;
    // Runs on the first call only; the lambda needs no capture because events is static.
    static const bool registered = ResetRegistry::Add("engine.InputPump", [] {
        events.clear();
        Input::Reset();
        Screen::Reset();
    });
    (void)registered;
    return events;
}

}  // namespace

InputPump::InputPump(World& world, IInputSource* source) : world_(world), source_(source) {
    // Before every other input hook (the interface's event system reads the
    // events pumped here in the same frame).
    hook_ = world_.AddHook(
        FramePhase::Input, [this] { Pump(); }, -1000);
}

InputPump::~InputPump() {
    world_.RemoveHook(hook_);
    // The list outlives the pump, so it is emptied here to leave no stale events to readers.
    Frame().clear();
}

std::span<const InputEvent> InputPump::FrameEvents() {
    return Frame();
}

void InputPump::Pump() {
    auto& events = Frame();
    events.clear();
    if (source_) source_->Poll(events);
    // Input takes the events before the switch, so onResumed runs after this frame's input state
    // is set.
    Input::BeginFrame(events);
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEventType::Quit:
                world_.Quit();
                break;
            case InputEventType::Pause:
                world_.SetPaused(true);
                break;
            case InputEventType::Resume:
                world_.SetPaused(false);
                if (onResumed) onResumed();
                break;
            case InputEventType::WindowResized:
                Screen::SetSize(e.width, e.height);
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
