#pragma once
// Button-held force movers and a wall that keeps a rolling body inside.
#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace leftovers {

// Pushes its object's 3D body left or right while one button is held.
class goLeftRight : public engine::Component {
  public:
    float forwardSpeed = 6;
    bool moveLeft = false, moveRight = false;

    void Update() override;
    void MoveMeLeft() { moveLeft = true; }
    void StopMeLeft() { moveLeft = false; }
    void MoveMeRight() { moveRight = true; }
    void StopMeRight() { moveRight = false; }
};

// Pushes its object's body up or down while one button is held: both
// directions through the same body (its 2D body, or else its 3D one).
class goUpDown : public engine::Component {
  public:
    float forwardSpeed = 6;
    bool moveUp = false, moveDown = false;

    void Update() override;
    void MoveMeUp() { moveUp = true; }
    void StopMeUp() { moveUp = false; }
    void MoveMeDown() { moveDown = true; }
    void StopMeDown() { moveDown = false; }
};

// Keeps `Character` inside the box around its children's colliders with a
// push that grows with the character's speed.
class WallScript : public engine::Component {
  public:
    engine::ObjectId Character;
    float NudgeFactor = 0.8f;
    engine::Bounds bbox;

    void Start() override;
    void Update() override;
};

}  // namespace leftovers
