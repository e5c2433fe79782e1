#pragma once
// A goal's trigger: the ball entering it scores (a goal tagged "RedGoal"
// for blue, any other for red), the horn sounds and the ball is put back.
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace water_ball {

class GoalBehavior : public engine::Component {
  public:
    engine::ObjectId ballObject;
    engine::ObjectId scoreObject;  // the GUIBehavior's object
    engine::AudioClipHandle AirHorn;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace water_ball
