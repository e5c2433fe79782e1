#pragma once
// The title: the camera orbits the scene on the intro orbit until the
// pointer is pressed; then the countdown starts and the follow camera
// takes over. The result label brings the title back.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace ball_race {

class BallController;
class StartUI;
class ThirdPersonCamera;

class TitleSequence : public engine::Component {
  public:
    engine::ObjectId IntroOrbitObject;
    engine::ObjectId IntroUIObject;
    engine::ObjectId GamePlayUIObject;
    engine::ObjectId StartUIObject;
    BallController* ballController = nullptr;
    ThirdPersonCamera* thirdPersonCamera = nullptr;
    StartUI* startUI = nullptr;

    void SetTitleSequenceActive(bool active);
    bool titleShown() const { return titleShown_; }

    void Start() override;
    void Update() override;

  private:
    bool titleShown_ = false;
};

}  // namespace ball_race
