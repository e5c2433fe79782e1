#pragma once
// A diamond: taken once (its sound and its disappear animation, at whose
// end HideThis switches it off).
#include "platform/engine/Component.h"

namespace engine {
class Animator;
}

namespace diamond_levels {

class DiamondScript : public engine::Component {
  public:
    engine::Animator* anim = nullptr;
    int takeHash = 0;  // the trigger "Disappear"
    bool wasTaken = false;

    void TakeThis();
    bool WasTaken() const { return wasTaken; }
    void HideThis();

    void Awake() override;
};

}  // namespace diamond_levels
