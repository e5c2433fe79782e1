#pragma once
// The ball: picked up by a swimmer it touches, carried on the swimmer's
// "BallAnchor", shot away (an impulse along the shot, see Shoot), and put
// back into play after a goal or when it leaves the play area.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace water_ball {

class RespawnBehavior;
class SwimmerBehavior;

class BallBehavior : public engine::Component {
  public:
    // A shot's strength (2300 .. 4600) over this is the ball's speed.
    static constexpr float kShotToSpeed = 1.0f / 256;

    std::string ValidPlayZoneTag;  // not read
    engine::AudioClipHandle Whistle;
    RespawnBehavior* respawn = nullptr;

    // The ball sits on a swimmer's anchor (parent and grandparent, the
    // grandparent tagged "Player").
    bool IsHeldByPlayer() const;
    // The swimmer holding the ball, or null.
    SwimmerBehavior* Holder() const;
    void Pickup(SwimmerBehavior* swimmer);
    void Shoot(engine::Vector3 force);
    void ReleaseBallFromHolder();
    // Released and every swimmer reset; the ball goes to GetNewPosition.
    void Reset(bool isNeutral);
    engine::Vector3 GetNewPosition(bool isNeutral);

    void Start() override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    // While held the ball is carried (kinematic) and pushes nothing.
    void SetCarried(bool carried);
};

}  // namespace water_ball
