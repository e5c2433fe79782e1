#pragma once
// Named input axes and buttons over the keyboard and mouse, as game code
// asks for them ("Horizontal", "Fire", "Mouse X"), plus touches emulated from
// the mouse with tap counts and a tilt stand-in from the arrow keys. One map
// per world (World::System<InputMap>), updated at the start of each frame
// right after the input pump. Several players are several axes: name them
// per player ("Verticalplayer1", "player2Horizontal").
//
// Screen positions here are pixels with the origin at the bottom-left corner
// and y upward, as the cameras take them.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/WorldSystem.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"

namespace engine {

enum class AxisSource { Keys, MouseX, MouseY };

struct InputAxis {
    std::string name;
    AxisSource source = AxisSource::Keys;
    KeyCode negative = KeyCode::None, positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None, altPositive = KeyCode::None;
    MouseButton mouseButton = MouseButton::None;  // also counts as the positive side
    // Keys: units per second towards the pressed side / back to 0; snap
    // jumps to 0 when the opposite side is pressed.
    float sensitivity = 3;
    float gravity = 3;
    bool snap = true;
    // Mouse axes: units per pixel of pointer motion.
    float mouseScale = 0.1f;
    bool invert = false;
};

struct TouchInfo {
    int fingerId = 0;
    Vector2 position;       // y upward
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    // Quick taps in a row at about the same place count up (1, 2, ...);
    // a touch that was held or dragged too long ends with 0.
    int tapCount = 0;
};

class InputMap : public WorldSystem {
  public:
    explicit InputMap(World& world);
    ~InputMap() override;

    // The current world's map.
    static InputMap& Current();

    // Adds an axis, or replaces the one of that name.
    void Define(InputAxis axis);
    void DefineKeys(const std::string& name, KeyCode negative, KeyCode positive,
                    KeyCode altNegative = KeyCode::None, KeyCode altPositive = KeyCode::None);
    void DefineButton(const std::string& name, KeyCode key, KeyCode altKey = KeyCode::None,
                      MouseButton mouseButton = MouseButton::None);
    bool Has(const std::string& name) const;

    // Smoothed value in -1..1 (mouse axes: scaled motion of this frame); 0
    // and a warning for an unknown name.
    float GetAxis(const std::string& name) const;
    // Without smoothing: -1, 0 or 1.
    float GetAxisRaw(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;

    // Pointer and touches, y upward.
    Vector2 mousePosition() const;
    int touchCount() const { return static_cast<int>(touches_.size()); }
    TouchInfo GetTouch(int index) const;
    // Touches come from the mouse's left button while no real finger is down.
    bool emulateTouchFromMouse = true;

    // The device acceleration stand-in: the arrow keys tilt (left/right: x
    // -1/+1, up/down: z -1/+1); at rest (0, 0, 0).
    Vector3 acceleration() const { return acceleration_; }
    bool tiltFromArrowKeys = true;

    // Seconds and pixels that still make a tap and a run of taps.
    float tapSeconds = 0.5f;
    float tapDistance = 40;

  private:
    struct AxisState {
        InputAxis axis;
        float value = 0;
    };
    void Update();
    void UpdateTouches();
    float Raw(const InputAxis& axis) const;
    const AxisState* Find(const std::string& name) const;
    bool Held(const InputAxis& axis) const;
    bool Down(const InputAxis& axis) const;
    bool Up(const InputAxis& axis) const;

    World& world_;
    uint64_t hook_ = 0;
    std::vector<AxisState> axes_;
    Vector2 lastPointer_;
    Vector2 pointerDelta_;
    bool hasPointer_ = false;
    std::vector<TouchInfo> touches_;
    struct Tracked {
        int fingerId;
        double began;
        Vector2 start;
        int tapCount;
    };
    std::vector<Tracked> tracked_;
    double lastTapEnd_ = -1e9;
    Vector2 lastTapPosition_;
    int lastTapCount_ = 0;
    Vector3 acceleration_;
};

}  // namespace engine
