#pragma once
// Alpha tweens of interface elements (an image's or text's colour alpha, a
// canvas group's alpha), bound to the element's object: the tween is dropped
// with the object, and does nothing once the element itself is removed.
#include "platform/tween/TweenHandle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

class FadeTweens {
  public:
    // A missing element gives an inactive handle.
    static engine::TweenHandle DOFade(engine::ui::Graphic* graphic, float endValue, float duration);
    static engine::TweenHandle DOFade(engine::ui::CanvasGroup* group, float endValue,
                                      float duration);
};
