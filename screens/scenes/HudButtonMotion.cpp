/*
 * Plays a button's entrance or exit each time its own object is enabled.
 */
#include "screens/scenes/HudButtonMotion.h"

#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"

void HudButtonMotion::OnEnable() {
    engine::GameObject* target = world().Get(button);
    if (!target) return;
    target->SetActive(show);
    if (!show) return;
    // Without this reset a button already at full size would not pop.
    target->transform()->SetLocalScale({0.8f, 0.8f, 1});
    engine::tw::DOScale(target->transform(), 1.0f, kPopSeconds);
}
