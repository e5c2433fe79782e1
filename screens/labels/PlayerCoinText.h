#pragma once
// The coin balance on its label. Once the configuration is ready it shows
// the balance and follows its changes; a growing balance also gives the
// label's parent a short pulse (to 1.2 over 0.3 s and back over 0.2 s; a new
// pulse replaces one under way), a falling one only changes the text.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TweenHandle.h"

class PlayerCoinText : public engine::Component {
  public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kShrinkSeconds = 0.2f;

    engine::ObjectId coinText;  // its own label
    engine::ObjectId rt;        // its parent's rectangle
    float lastCoinValue = 0;
    engine::TweenHandle scaleTween;

    void Awake() override;
    void Start() override;

    void OnCoinBalanceChange();

  private:
    void Begin();
};
