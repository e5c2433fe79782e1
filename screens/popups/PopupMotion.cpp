/*
 * Plays a scale and an alpha tween on a target panel whenever the component is enabled; either
 * half is skipped if its part is absent.
 */
#include "screens/popups/PopupMotion.h"

#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "screens/popups/PopupKit.h"

void PopupMotion::OnEnable() {
    if (engine::Transform* rect = popup_kit::Rect(world(), target)) {
        // The start scale is written directly because the tween is given only its end value.
        rect->SetLocalScale(engine::Vector3::one() * fromScale);
        engine::tw::DOScale(rect, toScale, seconds).SetEase(engine::Ease::OutBack);
    }
    if (engine::ui::CanvasGroup* group = popup_kit::GroupOf(world(), target)) {
        group->alpha = fromAlpha;
        engine::tw::DOFade(group, toAlpha, seconds);
    }
}
