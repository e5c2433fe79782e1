#pragma once
// Plays the runner's clips: each frame it calls the current handler, which
// plays one clip and, for the one-off clips, hands over to the next handler
// once the clip is nearly through. Published as instance() once awake.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace engine {
class Animation;
}

namespace lane_runner {

class AnimationManager : public engine::Component {
  public:
    // A handler: an operation of this manager; two are equal when they name
    // the same operation.
    using AnimationHandler = void (AnimationManager::*)();

    static AnimationManager* instance();

    engine::Animation* animation = nullptr;  // the runner's clip player
    std::string Dead = "Dead", JumpDown = "JumpDown", JumpLoop = "JumpLoop", JumpUp = "JumpUp",
                Roll = "Roll", Run = "Run", TurnLeft = "TurnLeft", TurnRight = "TurnRight";
    AnimationHandler animationHandler = nullptr;

    // Makes `handler` the current one (a change only when it differs).
    void SetHandler(AnimationHandler handler);

    void PlayRun();
    void PlayJumpLoop();
    void PlayDead();
    void PlayJumpDown();
    void PlayTurnLeft();
    void PlayTurnRight();
    void PlayJumpUp();
    void PlayRoll();
    void PlayDoubleJump();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // Plays `clip`; once it is more than 95 % through, `next` takes over.
    void PlayThen(const std::string& clip, AnimationHandler next);

    bool fresh_ = false;  // the handler changed since its clip was last started
};

}  // namespace lane_runner
