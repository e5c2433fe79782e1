#pragma once
// A tips panel that removes itself when the player has read it.
#include "platform/engine/Component.h"

class TipsView : public engine::Component {
  public:
    void GotIt();
};
