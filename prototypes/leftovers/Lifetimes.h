#pragma once
// Catch triggers of the 2D scenes and objects that go after a while.
#include <string>

#include "platform/engine/Component.h"

namespace leftovers {

// Whatever falls into it is destroyed, leaving a splash on the ground line.
class Delete_Poop : public engine::Component {
  public:
    std::string Poopsplash;  // template path
    static constexpr float kGroundY = -3.888f;

    void OnTriggerEnter2D(engine::Collider& other) override;
};

// Whatever falls into it is destroyed.
class Delete_playerpop : public engine::Component {
  public:
    void OnTriggerEnter2D(engine::Collider& other) override;
};

class Destroy : public engine::Component {
  public:
    float lifetime = 1;
    void Start() override;
};

class DestroyForTime : public engine::Component {
  public:
    float Time = 1;
    void Start() override;
};

// Components kept in the scenes that do nothing.
class Parallax : public engine::Component {};
class LeanTouchInRect : public engine::Component {};

}  // namespace leftovers
