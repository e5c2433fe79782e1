/*
 * Folds each frame's events into one process-wide InputState that the static getters read.
 * BeginFrame first clears the edges and ended touches of the frame before, then passes each event
 * through Apply, which routes it to the key, mouse or touch handler. Held states, the pointer and
 * live touches carry over between frames; down and up flags do not. Touch handlers also drive the
 * left button and pointer through one primary finger, so code that knows only the mouse works with
 * touch too.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
// One slot per MouseButton value; slot 0 (None) stays unused because ValidButton rejects it.
constexpr size_t kButtonCount = 4;

// Held state plus this frame's edges. A press and release inside one frame leave held false but
// both down and up true, so a quick tap is not lost.
struct Presses {
    std::vector<bool> held, down, up;

    explicit Presses(size_t count) : held(count), down(count), up(count) {}

    void Press(size_t index) {
        // A repeated press of something already held must not raise a second down edge.
        if (held[index]) return;
        held[index] = true;
        down[index] = true;
    }
    void Release(size_t index) {
        // Ignores a release with no press before it, such as the real key-up that follows a
        // pause's ReleaseAll.
        if (!held[index]) return;
        held[index] = false;
        up[index] = true;
    }
    void ReleaseAll() {
        for (size_t i = 0; i < held.size(); ++i)
            Release(i);
    }
    void ClearFrame() {
        std::fill(down.begin(), down.end(), false);
        std::fill(up.begin(), up.end(), false);
    }
};

struct InputState {
    Presses keys{kKeyCount};
    Presses buttons{kButtonCount};
    Vector2 pointer;
    std::vector<Touch> touches;
    // Finger that acts as the left button; empty when no finger does.
    std::optional<int> primaryTouch;
    bool multiTouch = true;
};

InputState& State() {
    static InputState state;
    return state;
}

size_t KeyIndex(KeyCode key) {
    return static_cast<size_t>(key);
}
size_t ButtonIndex(MouseButton button) {
    return static_cast<size_t>(button);
}

bool ValidKey(KeyCode key) {
    return key != KeyCode::None && KeyIndex(key) < kKeyCount;
}
bool ValidButton(MouseButton button) {
    return button != MouseButton::None && ButtonIndex(button) < kButtonCount;
}

// Skips ended touches because they stay listed until the next frame, and a new finger may reuse
// the number meanwhile.
Touch* ActiveTouch(InputState& s, int id) {
    for (Touch& touch : s.touches) {
        if (touch.fingerId == id && touch.phase != TouchPhase::Ended) return &touch;
    }
    return nullptr;
}

bool AnyActiveTouch(const InputState& s) {
    return std::any_of(s.touches.begin(), s.touches.end(),
                       [](const Touch& t) { return t.phase != TouchPhase::Ended; });
}

void StartFrame(InputState& s) {
    s.keys.ClearFrame();
    s.buttons.ClearFrame();
    // Ended touches must go before the loop below, which would otherwise turn them back into
    // Stationary ones.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : s.touches)
        touch.phase = TouchPhase::Stationary;
}

void ApplyMouse(InputState& s, const InputEvent& e) {
    // Set before the button check, since plain moves carry no button but still move the pointer.
    s.pointer = e.position;
    if (!ValidButton(e.button)) return;
    if (e.type == InputEventType::PointerDown) s.buttons.Press(ButtonIndex(e.button));
    if (e.type == InputEventType::PointerUp) s.buttons.Release(ButtonIndex(e.button));
}

// A finger ignored here gets no entry, so its later moves and its release find no active touch and
// do nothing.
void TouchDown(InputState& s, const InputEvent& e) {
    if (ActiveTouch(s, e.pointerId) != nullptr) return;
    if (!s.multiTouch && AnyActiveTouch(s)) return;
    s.touches.push_back({e.pointerId, e.position, TouchPhase::Began});
    // While a primary finger is down, others leave the button alone. When it lifts, no remaining
    // finger takes over; the next one to go down does.
    if (s.primaryTouch) return;
    s.primaryTouch = e.pointerId;
    s.pointer = e.position;
    s.buttons.Press(ButtonIndex(MouseButton::Left));
}

void TouchMove(InputState& s, const InputEvent& e) {
    Touch* touch = ActiveTouch(s, e.pointerId);
    if (touch == nullptr) return;
    touch->position = e.position;
    // Began outlasts moves within the same frame, so readers still see the start, at the newest
    // position.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    if (s.primaryTouch == e.pointerId) s.pointer = e.position;
}

void TouchUp(InputState& s, const InputEvent& e) {
    Touch* touch = ActiveTouch(s, e.pointerId);
    if (touch == nullptr) return;
    touch->position = e.position;
    // The entry stays for the rest of the frame. A touch that begins and ends in one frame is
    // therefore seen only as Ended.
    touch->phase = TouchPhase::Ended;
    if (s.primaryTouch != e.pointerId) return;
    s.primaryTouch.reset();
    s.pointer = e.position;
    s.buttons.Release(ButtonIndex(MouseButton::Left));
}

// Ends input whose release events may not arrive while paused. It goes through Release, so held
// keys and buttons report an up edge in this frame.
void ReleaseEverything(InputState& s) {
    s.keys.ReleaseAll();
    s.buttons.ReleaseAll();
    for (Touch& touch : s.touches)
        touch.phase = TouchPhase::Ended;
    s.primaryTouch.reset();
}

void Apply(InputState& s, const InputEvent& e) {
    switch (e.type) {
        case InputEventType::KeyDown:
            if (ValidKey(e.key)) s.keys.Press(KeyIndex(e.key));
            return;
        case InputEventType::KeyUp:
            if (ValidKey(e.key)) s.keys.Release(KeyIndex(e.key));
            return;
        case InputEventType::PointerDown:
            return e.IsTouch() ? TouchDown(s, e) : ApplyMouse(s, e);
        case InputEventType::PointerMove:
            return e.IsTouch() ? TouchMove(s, e) : ApplyMouse(s, e);
        case InputEventType::PointerUp:
            return e.IsTouch() ? TouchUp(s, e) : ApplyMouse(s, e);
        case InputEventType::Pause:
            return ReleaseEverything(s);
        default:
            return;
    }
}

}  // namespace

void Input::BeginFrame(std::span<const InputEvent> events) {
    InputState& s = State();
    StartFrame(s);
    for (const InputEvent& event : events)
        Apply(s, event);
}

void Input::Reset() {
    // Also puts the pointer back to its default position.
    State() = InputState{};
}

Vector2 Input::mousePosition() {
    return State().pointer;
}

bool Input::GetMouseButton(MouseButton button) {
    // The validity test must come first: it keeps None and out-of-range values from indexing the
    // vector.
    return ValidButton(button) && State().buttons.held[ButtonIndex(button)];
}

bool Input::GetMouseButtonDown(MouseButton button) {
    return ValidButton(button) && State().buttons.down[ButtonIndex(button)];
}

bool Input::GetMouseButtonUp(MouseButton button) {
    return ValidButton(button) && State().buttons.up[ButtonIndex(button)];
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && State().keys.held[KeyIndex(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && State().keys.down[KeyIndex(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && State().keys.up[KeyIndex(key)];
}

bool Input::anyKey() {
    const InputState& s = State();
    return std::find(s.keys.held.begin(), s.keys.held.end(), true) != s.keys.held.end() ||
           std::find(s.buttons.held.begin(), s.buttons.held.end(), true) != s.buttons.held.end();
}

bool Input::anyKeyDown() {
    const InputState& s = State();
    return std::find(s.keys.down.begin(), s.keys.down.end(), true) != s.keys.down.end() ||
           std::find(s.buttons.down.begin(), s.buttons.down.end(), true) != s.buttons.down.end();
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[index];
}

bool Input::multiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    // Applies to later touch-downs only; fingers already down stay active.
    State().multiTouch = enabled;
}

}  // namespace engine
