#pragma once
// The input state game code reads during a frame: keys, mouse buttons, the
// pointer and touches. The frame loop feeds it each frame's events through
// BeginFrame before any Update runs; "Down" and "Up" answers hold for that one
// frame. The first touch also acts as the left mouse button and moves the
// pointer, as on a phone. Main thread only.
#include <span>

#include "platform/engine/Math.h"
#include "platform/input/InputEvent.h"

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    // Starts a frame: forgets last frame's presses and releases, then applies
    // `events` in order. A pause releases every held key, button and touch.
    static void BeginFrame(std::span<const InputEvent> events);
    // Back to the state of a fresh start (no keys, no touches, multi-touch on).
    static void Reset();

    static Vector2 mousePosition();
    static bool GetMouseButton(MouseButton button = MouseButton::Left);
    static bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
    static bool GetMouseButtonUp(MouseButton button = MouseButton::Left);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button (a touch acts as the left one) held, or gone
    // down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // Touches of this frame in the order they began, those that ended this
    // frame included.
    static int touchCount();
    // Touch `index` of this frame; a default touch outside 0..touchCount-1.
    static Touch GetTouch(int index);

    // With multi-touch off, fingers that go down while another one is on the
    // screen are ignored.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace engine
