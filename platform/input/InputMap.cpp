/*
 * Answers named axes and buttons on top of Input, and turns raw touches into ones with movement
 * and tap counts. A hook in the Input phase runs Update once a frame; it stores the pointer
 * movement, eases key axes towards their raw value and rebuilds the tilt and touch list. Button
 * queries and raw key axes read Input directly, while smoothed axes, mouse movement and touches
 * come from what the last Update stored. Positions handed out have their origin at the bottom
 * left, unlike Input's.
 */
#include "platform/input/InputMap.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

// Flips window pixels to y-up: in a window 600 high, y 100 becomes 500.
Vector2 YUp(Vector2 windowPixels) {
    return {windowPixels.x, static_cast<float>(Screen::height()) - windowPixels.y};
}

}  // namespace

InputMap::InputMap(World& world) : world_(world) {
    // The usual names, as a fresh project has them.
    DefineKeys("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D);
    DefineKeys("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W);
    DefineButton("Fire1", KeyCode::LeftControl, KeyCode::None, MouseButton::Left);
    DefineButton("Fire2", KeyCode::LeftAlt, KeyCode::None, MouseButton::Right);
    DefineButton("Jump", KeyCode::Space);
    DefineButton("Submit", KeyCode::Return);
    DefineButton("Cancel", KeyCode::Escape);
    Define({.name = "Mouse X", .source = AxisSource::MouseX});
    Define({.name = "Mouse Y", .source = AxisSource::MouseY});
    // Right after the input pump, before the interface's event system.
    hook_ = world_.AddHook(
        FramePhase::Input, [this] { Update(); }, -900);
}

InputMap::~InputMap() {
    // The hook captures this object, so it must not outlive it.
    world_.RemoveHook(hook_);
}

InputMap& InputMap::Current() {
    // The first call in a world creates the map and its hook; until the next Update, smoothed key
    // axes read 0.
    return World::Get().System<InputMap>();
}

// Names stay unique: defining an existing one replaces its settings and drops its smoothed value
// to 0. Pointers from Find do not survive adding an axis, as the vector may grow.
void InputMap::Define(InputAxis axis) {
    for (AxisState& s : axes_) {
        if (s.axis.name == axis.name) {
            s = {std::move(axis), 0};
            return;
        }
    }
    axes_.push_back({std::move(axis), 0});
}

void InputMap::DefineKeys(const std::string& name, KeyCode negative, KeyCode positive,
                          KeyCode altNegative, KeyCode altPositive) {
    Define({.name = name,
            .negative = negative,
            .positive = positive,
            .altNegative = altNegative,
            .altPositive = altPositive});
}

void InputMap::DefineButton(const std::string& name, KeyCode key, KeyCode altKey,
                            MouseButton mouseButton) {
    Define({.name = name,
            .positive = key,
            .altPositive = altKey,
            .mouseButton = mouseButton,
            .sensitivity = 1000,
            .gravity = 1000});
}

bool InputMap::Has(const std::string& name) const {
    return Find(name) != nullptr;
}

const InputMap::AxisState* InputMap::Find(const std::string& name) const {
    for (const AxisState& s : axes_) {
        if (s.axis.name == name) return &s;
    }
    return nullptr;
}

// Only the positive side counts as a button: for "Horizontal", RightArrow or D answers, LeftArrow
// or A does not.
bool InputMap::Held(const InputAxis& a) const {
    return Input::GetKey(a.positive) || Input::GetKey(a.altPositive) ||
           (a.mouseButton != MouseButton::None && Input::GetMouseButton(a.mouseButton));
}

// Each binding is tested alone, so pressing D while RightArrow is held reports a new press; Up
// likewise reports one release while the other is still held.
bool InputMap::Down(const InputAxis& a) const {
    return Input::GetKeyDown(a.positive) || Input::GetKeyDown(a.altPositive) ||
           (a.mouseButton != MouseButton::None && Input::GetMouseButtonDown(a.mouseButton));
}

bool InputMap::Up(const InputAxis& a) const {
    return Input::GetKeyUp(a.positive) || Input::GetKeyUp(a.altPositive) ||
           (a.mouseButton != MouseButton::None && Input::GetMouseButtonUp(a.mouseButton));
}

float InputMap::Raw(const InputAxis& a) const {
    float v = 0;
    switch (a.source) {
        case AxisSource::Keys: {
            const bool neg = Input::GetKey(a.negative) || Input::GetKey(a.altNegative);
            // Opposite sides cancel: RightArrow with A gives 1 - 1 = 0.
            v = (Held(a) ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
            break;
        }
        case AxisSource::MouseX:
            v = pointerDelta_.x * a.mouseScale;
            break;
        case AxisSource::MouseY:
            v = pointerDelta_.y * a.mouseScale;
            break;
    }
    return a.invert ? -v : v;
}

float InputMap::GetAxis(const std::string& name) const {
    const AxisState* s = Find(name);
    if (!s) {
        Log::Warning("Input axis '" + name + "' is not set up");
        return 0;
    }
    // Mouse axes skip smoothing: they give this frame's movement, so GetAxis and GetAxisRaw agree
    // for them.
    return s->axis.source == AxisSource::Keys ? s->value : Raw(s->axis);
}

float InputMap::GetAxisRaw(const std::string& name) const {
    const AxisState* s = Find(name);
    if (!s) {
        Log::Warning("Input axis '" + name + "' is not set up");
        return 0;
    }
    return Raw(s->axis);
}

bool InputMap::GetButton(const std::string& name) const {
    const AxisState* s = Find(name);
    // An unknown name is simply false, without the warning that the axis getters log.
    return s && Held(s->axis);
}

bool InputMap::GetButtonDown(const std::string& name) const {
    const AxisState* s = Find(name);
    return s && Down(s->axis);
}

bool InputMap::GetButtonUp(const std::string& name) const {
    const AxisState* s = Find(name);
    return s && Up(s->axis);
}

Vector2 InputMap::mousePosition() const {
    return YUp(Input::mousePosition());
}

TouchInfo InputMap::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return TouchInfo{};
    return touches_[static_cast<size_t>(index)];
}

void InputMap::Update() {
    const float dt = world_.time().unscaledDeltaTime;
    const Vector2 pointer = mousePosition();
    // The first Update has no earlier position; without this test the pointer's whole position
    // would count as movement.
    pointerDelta_ = hasPointer_ ? pointer - lastPointer_ : Vector2{};
    lastPointer_ = pointer;
    hasPointer_ = true;
    for (AxisState& s : axes_) {
        if (s.axis.source != AxisSource::Keys) continue;
        const float raw = Raw(s.axis);
        if (raw != 0) {
            // With snap, reversing starts from 0 instead of unwinding. For a value of -0.6, raw 1,
            // sensitivity 3 and a 0.1 s frame, the result is 0.3; without snap it is -0.3.
            if (s.axis.snap && raw * s.value < 0) s.value = 0;
            s.value = Mathf::MoveTowards(s.value, raw, s.axis.sensitivity * dt);
        } else {
            // Also reached when opposite keys cancel out, so the axis falls back at the gravity
            // rate.
            s.value = Mathf::MoveTowards(s.value, 0, s.axis.gravity * dt);
        }
    }
    acceleration_ = {};
    if (tiltFromArrowKeys) {
        acceleration_.x = (Input::GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) -
                          (Input::GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f);
        acceleration_.z = (Input::GetKey(KeyCode::DownArrow) ? 1.0f : 0.0f) -
                          (Input::GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f);
    }
    UpdateTouches();
}

// Builds the new list beside the old one, because movement is measured against last frame's
// touches_; the swap comes last.
void InputMap::UpdateTouches() {
    const double now = world_.time().unscaledTime;
    std::vector<TouchInfo> next;
    auto previous = [this](int id) -> const TouchInfo* {
        for (const TouchInfo& t : touches_) {
            // An ended touch is no predecessor: a finger number reused in a later frame starts
            // without movement.
            if (t.fingerId == id && t.phase != TouchPhase::Ended) return &t;
        }
        return nullptr;
    };
    if (Input::touchCount() > 0) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            TouchInfo info{t.fingerId, YUp(t.position), {}, t.phase, 0};
            if (const TouchInfo* p = previous(t.fingerId))
                info.deltaPosition = info.position - p->position;
            next.push_back(info);
        }
    } else if (emulateTouchFromMouse) {
        const Vector2 at = mousePosition();
        const TouchInfo* p = previous(0);
        TouchInfo info{0, at, {}, TouchPhase::Began, 0};
        // A click pressed and released within one frame still begins here; next frame the button
        // is no longer held, so the branch below ends it. Callers thus see both phases.
        if (Input::GetMouseButtonDown(MouseButton::Left) && !p) {
            info.phase = TouchPhase::Began;
            next.push_back(info);
        } else if (p && (Input::GetMouseButtonUp(MouseButton::Left) ||
                         !Input::GetMouseButton(MouseButton::Left))) {
            info.phase = TouchPhase::Ended;
            info.deltaPosition = at - p->position;
            next.push_back(info);
        } else if (p) {
            info.deltaPosition = at - p->position;
            info.phase =
                info.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            next.push_back(info);
        }
    }
    // Tap counts: given when a touch begins, withdrawn when it was no tap.
    for (TouchInfo& t : next) {
        auto it = std::find_if(tracked_.begin(), tracked_.end(),
                               [&](const Tracked& k) { return k.fingerId == t.fingerId; });
        // A touch can first appear already Ended, when it went down and up in one frame, so a
        // missing entry starts one as well.
        if (t.phase == TouchPhase::Began || it == tracked_.end()) {
            // A touch continues a run if it starts soon enough after the last tap's end and close
            // enough to it: two quick taps on one spot count 1, then 2.
            const bool inRun = now - lastTapEnd_ <= tapSeconds &&
                               Vector2::Distance(t.position, lastTapPosition_) <= tapDistance;
            const int count = inRun ? lastTapCount_ + 1 : 1;
            if (it != tracked_.end()) tracked_.erase(it);
            tracked_.push_back({t.fingerId, now, t.position, count});
            // The erase and push_back invalidate the old iterator, so it is taken again.
            it = tracked_.end() - 1;
        }
        t.tapCount = it->tapCount;
        if (t.phase == TouchPhase::Ended) {
            // Duration and distance from the start decide. With tapSeconds at 0.3, a touch from
            // 10.0 to 10.2 can be a tap, one to 10.5 cannot. Only the end position is compared,
            // not the path between.
            const bool tap = now - it->began <= tapSeconds &&
                             Vector2::Distance(t.position, it->start) <= tapDistance;
            t.tapCount = tap ? it->tapCount : 0;
            // Only real taps move the run on; a long press or drag leaves the last tap's record as
            // it was.
            if (tap) {
                lastTapEnd_ = now;
                lastTapPosition_ = t.position;
                lastTapCount_ = it->tapCount;
            }
            tracked_.erase(it);
        }
    }
    touches_ = std::move(next);
}

}  // namespace engine
