#pragma once
// Tweens of interface components: colour and alpha of a graphic (image or
// text), alpha of a canvas group, fill amount of an image. Each is bound to
// its component's object and reads and writes the component through its id,
// so nothing is touched once the component or its object is gone. A null
// component gives an inactive handle and a warning.
#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace engine::ui

namespace engine::tw {

TweenHandle DOColor(ui::Graphic* graphic, Color end, float duration);
TweenHandle DOFade(ui::Graphic* graphic, float endAlpha, float duration);
TweenHandle DOFade(ui::CanvasGroup* group, float endAlpha, float duration);
TweenHandle DOFillAmount(ui::Image* image, float endAmount, float duration);

}  // namespace engine::tw
