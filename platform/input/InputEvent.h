/*
 * Carries one input event as a plain value, from whatever polls or scripts it to
 * Input::BeginFrame. The static makers fill the fields that matter for their kind and leave the
 * rest at defaults, so readers check the type before using the others.
 */
#pragma once
// One input happening of a frame, in window pixels with the origin at the
// top left. The mouse is pointer kMousePointerId; touches are numbered from
// 0 in the order fingers went down (a lifted finger's number is reused).
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/input/KeyCode.h"

namespace engine {

enum class InputEventType : uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    Quit,
    Pause,   // minimised or hidden
    Resume,  // restored or shown again
    WindowResized,
};

enum class MouseButton : uint8_t { None = 0, Left, Right, Middle };

// Negative, so it cannot collide with touch numbers, which start at 0.
constexpr int kMousePointerId = -1;

// The pointer makers below fill this by position (type, pointerId, position, button), so
// reordering these fields changes what they build.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int pointerId = kMousePointerId;
    Vector2 position;
    MouseButton button = MouseButton::None;
    KeyCode key = KeyCode::None;
    int width = 0;  // window size, for WindowResized
    int height = 0;

    bool IsPointer() const {
        return type == InputEventType::PointerDown || type == InputEventType::PointerMove ||
               type == InputEventType::PointerUp;
    }
    // The type test matters: pointerId means something only for pointer events.
    bool IsTouch() const { return IsPointer() && pointerId != kMousePointerId; }

    static InputEvent MouseDown(Vector2 at, MouseButton button = MouseButton::Left) {
        return {InputEventType::PointerDown, kMousePointerId, at, button};
    }
    static InputEvent MouseMove(Vector2 at) {
        // Button stays None, so a move changes the pointer and no button state.
        return {InputEventType::PointerMove, kMousePointerId, at};
    }
    static InputEvent MouseUp(Vector2 at, MouseButton button = MouseButton::Left) {
        return {InputEventType::PointerUp, kMousePointerId, at, button};
    }
    static InputEvent TouchDown(int id, Vector2 at) {
        // Touches carry Left, matching the button the first finger acts as; Input tells them from
        // the mouse by pointerId, not by button.
        return {InputEventType::PointerDown, id, at, MouseButton::Left};
    }
    static InputEvent TouchMove(int id, Vector2 at) {
        return {InputEventType::PointerMove, id, at, MouseButton::Left};
    }
    static InputEvent TouchUp(int id, Vector2 at) {
        return {InputEventType::PointerUp, id, at, MouseButton::Left};
    }
    static InputEvent KeyDown(KeyCode key) { return Of(InputEventType::KeyDown, key); }
    static InputEvent KeyUp(KeyCode key) { return Of(InputEventType::KeyUp, key); }
    static InputEvent Quit() { return Of(InputEventType::Quit); }
    static InputEvent Pause() { return Of(InputEventType::Pause); }
    static InputEvent Resume() { return Of(InputEventType::Resume); }
    static InputEvent Resized(int width, int height) {
        InputEvent event = Of(InputEventType::WindowResized);
        event.width = width;
        event.height = height;
        return event;
    }

  private:
    // Shared start for events without a pointer: position, button and window size keep their
    // defaults.
    static InputEvent Of(InputEventType type, KeyCode key = KeyCode::None) {
        InputEvent event;
        event.type = type;
        event.key = key;
        return event;
    }
};

}  // namespace engine
