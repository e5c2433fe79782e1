#pragma once
// A decorative button of the home screen that shrinks to nothing in 0.15 s
// when the home view is about to disappear. Nothing scales it back.
#include "platform/engine/Component.h"

class StarBtn : public engine::Component {
  public:
    static constexpr float kShrinkSeconds = 0.15f;

    void Start() override;
    void onViewDisappear();
    void onViewAppear();
};
