#pragma once
// A button that plays enter and leave animations: each animation lives on
// objects that are switched off (when on) and on again, so that their
// animations start over.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class UIViewAnimatableButton : public engine::Component {
  public:
    std::vector<engine::GameObject*> EnterAnimationControlObject;
    std::vector<engine::GameObject*> EvacuateAnimationControlObject;
    bool didEnter = false;

    void Enter();
    void Evacuate();

  private:
    static void Restart(const std::vector<engine::GameObject*>& objects);
};
