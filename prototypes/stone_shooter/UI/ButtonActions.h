#pragma once
// The pause panel's buttons: resume (raises OnResumed) and restart (the
// first scene of this game's own scene table). Provides itself as a world
// service.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace stone_shooter::UI {

class ButtonActions : public engine::Component {
  public:
    engine::Event<> OnResumed;

    void Awake() override;
    void Resume();
    void Restart();
};

}  // namespace stone_shooter::UI
