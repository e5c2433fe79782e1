#pragma once
// The knight scenes' camera and flight controls: smoothed pointer look for
// the knight's camera and the aircraft's, a minimap camera over the knight,
// and an aircraft flown with the joystick.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"

namespace knight {

// The pointer's smoothed look angles; each class turns its own way.
class MouseLook : public engine::Component {
  public:
    engine::Vector2 mouseLook;
    engine::Vector2 smoothV;
    float sensitivity = 5;
    float smoothing = 2;

    void Update() override;

  protected:
    virtual void Turn(engine::Transform* character) = 0;
};

// On the knight's camera: pitches itself and turns the knight.
class MouseLookKnight : public MouseLook {
  protected:
    void Turn(engine::Transform* character) override;
};

// On the aircraft's camera: turns the aircraft.
class MouseLookAircraft : public MouseLook {
  protected:
    void Turn(engine::Transform* character) override;
};

class MinimapScript : public engine::Component {
  public:
    engine::ObjectId knight;
    void Start() override;
    void LateUpdate() override;
};

class AircraftController : public engine::Component {
  public:
    float speed = 10;
    void Update() override;
};

}  // namespace knight
