#pragma once
// The spinning pickups of the track. Touched by the runner (tag "Player"),
// a pickup leaves its hit effect on the runner and is gone; each kind then
// does its own part: a coin counts, the others start their power-up.
#include <string>

#include "platform/engine/Component.h"

namespace lane_runner {

class Item : public engine::Component {
  public:
    float rotateSpeed = 1;  // degrees per second about the vertical axis
    std::string hitEffect;  // template of the pickup effect

    // Leaves the effect on the runner and destroys the pickup (once).
    virtual void HitItem();
    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;

    bool taken() const { return taken_; }

  protected:
    static bool IsRunner(const engine::Collider& other);

  private:
    bool taken_ = false;
};

class Coin : public Item {
  public:
    // Counts this coin, once: through its own touch or the magnet's pull,
    // whichever comes first.
    void Collect();
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    bool counted_ = false;
};

class Magnet : public Item {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

class Multiply : public Item {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

class Shoe : public Item {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

class Star : public Item {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace lane_runner
