#pragma once
// The enter or leave animation of a heads-up button, as the interface root
// restarts it (by switching this object off and on): when enabled it shows
// (or hides) the button, entering with a short pop from 0.8 to full size.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class HudButtonMotion : public engine::Component {
  public:
    static constexpr float kPopSeconds = 0.15f;

    engine::ObjectId button;
    bool show = true;

    void OnEnable() override;
};
