#pragma once
// An appear or disappear animation object of a popup: each time it is
// switched on, the target panel's scale runs from `fromScale` to `toScale`
// and its canvas group's alpha from `fromAlpha` to `toAlpha` over `seconds`.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class PopupMotion : public engine::Component {
  public:
    engine::ObjectId target;  // a rect, with a canvas group for the fade
    float fromScale = 1, toScale = 1;
    float fromAlpha = 1, toAlpha = 1;
    float seconds = 0.3f;

    void OnEnable() override;
};
