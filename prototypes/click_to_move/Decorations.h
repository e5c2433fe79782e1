#pragma once
// Decorations that react to the pointer: a monster turns red under it, an
// NPC switches its light on.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "prototypes/click_to_move/PointerOver.h"

namespace click_to_move {

class Monster : public PointerTarget {
  public:
    engine::Color originalColor;
    void Start() override;

  protected:
    void OnPointerEnter() override;
    void OnPointerExit() override;
};

class NPC : public PointerTarget {
  public:
    std::string nickname;
    engine::ObjectId onMouseOverLight;
    void Start() override;

  protected:
    void OnPointerEnter() override { SetLight(true); }
    void OnPointerExit() override { SetLight(false); }

  private:
    void SetLight(bool on);
};

}  // namespace click_to_move
