/*
 * Builds tweens for colours, alphas and fill amounts out of getter and setter pairs.
 * ComponentTween wraps each pair so that the component is looked up by serial at every read and
 * write, and a tween can outlast its component.
 */
#include "platform/ui/UiTweens.h"

#include <functional>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine::tw {
namespace {

// A tween of one value of a component, reached through its serial.
template <class C, class T>
TweenHandle ComponentTween(C* component, const char* what, T end, float duration,
                           std::function<T(C&)> get, std::function<void(C&, T)> set) {
    // A missing component, or one without an object, logs a warning such as "Fade tween on no
    // component" and gives back an empty handle.
    if (!component || !component->gameObject()) {
        Log::Warning(std::string(what) + " tween on no component");
        return {};
    }
    // The callbacks keep the world's plain pointer, so the world must outlive the tween.
    World* world = &component->world();
    const uint64_t serial = component->serial();
    auto resolve = [world, serial]() { return world->ResolveComponent<C>(serial); };
    return To<T>(
        [resolve, get]() {
            C* c = resolve();
            // Once the component is gone, reads give a default value and writes do nothing.
            return c ? get(*c) : T{};
        },
        [resolve, set](T value) {
            if (C* c = resolve()) set(*c, value);
        },
        end, duration, component->gameObject()->id());
}

}  // namespace

TweenHandle DOColor(ui::Graphic* graphic, Color end, float duration) {
    return ComponentTween<ui::Graphic, Color>(
        graphic, "Colour", end, duration, [](ui::Graphic& g) { return g.color; },
        [](ui::Graphic& g, Color c) { g.color = c; });
}

// Touches only the alpha channel. DOColor writes the whole colour, alpha included, so both running
// on one graphic write the same alpha.
TweenHandle DOFade(ui::Graphic* graphic, float endAlpha, float duration) {
    return ComponentTween<ui::Graphic, float>(
        graphic, "Fade", endAlpha, duration, [](ui::Graphic& g) { return g.color.a; },
        [](ui::Graphic& g, float a) { g.color.a = a; });
}

// Changes the group's own alpha, which the draw list multiplies into the items below it; the
// graphics' colours stay as they are.
TweenHandle DOFade(ui::CanvasGroup* group, float endAlpha, float duration) {
    return ComponentTween<ui::CanvasGroup, float>(
        group, "Fade", endAlpha, duration, [](ui::CanvasGroup& g) { return g.alpha; },
        [](ui::CanvasGroup& g, float a) { g.alpha = a; });
}

// The end and each written value are clamped: an end of 1.5 becomes 1, and a step outside 0 to 1
// is cut before it reaches fillAmount.
TweenHandle DOFillAmount(ui::Image* image, float endAmount, float duration) {
    return ComponentTween<ui::Image, float>(
        image, "Fill", Mathf::Clamp01(endAmount), duration,
        [](ui::Image& i) { return i.fillAmount; },
        [](ui::Image& i, float v) { i.fillAmount = Mathf::Clamp01(v); });
}

}  // namespace engine::tw
