#pragma once
// Keeps the back key locked while its object is enabled: the timed unlock
// after a switch locks it again at once.
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

class DisableApplicationEscape : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Connection connection_ = 0;
};
