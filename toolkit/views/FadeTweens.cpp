/*
 * Starts alpha tweens for two kinds of interface element through one template that takes a getter
 * and a setter. The tween remembers the component's serial instead of its pointer and looks it up
 * on every read and write, so a removed element is never touched.
 */
#include "toolkit/views/FadeTweens.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/Tweens.h"

using engine::TweenHandle;

namespace {

template <class T>
TweenHandle FadeComponent(T* component, float endValue, float duration, float (*get)(const T&),
                          void (*set)(T&, float)) {
    if (!component) return TweenHandle();
    const uint64_t serial = component->serial();
    auto resolve = [serial]() -> T* {
        engine::World* world = engine::World::Current();
        return world ? world->ResolveComponent<T>(serial) : nullptr;
    };
    return engine::tw::To<float>(
        [resolve, get] {
            T* c = resolve();
            return c ? get(*c) : 0.0f;
        },
        [resolve, set](float a) {
            if (T* c = resolve()) set(*c, a);
        },
        endValue, duration, component->gameObject()->id());
}

}  // namespace

TweenHandle FadeTweens::DOFade(engine::ui::Graphic* graphic, float endValue, float duration) {
    // The template argument is spelled out because a lambda cannot be deduced against the
    // function-pointer parameters.
    return FadeComponent<engine::ui::Graphic>(
        graphic, endValue, duration, [](const engine::ui::Graphic& g) { return g.alpha(); },
        [](engine::ui::Graphic& g, float a) { g.SetAlpha(a); });
}

TweenHandle FadeTweens::DOFade(engine::ui::CanvasGroup* group, float endValue, float duration) {
    return FadeComponent<engine::ui::CanvasGroup>(
        group, endValue, duration, [](const engine::ui::CanvasGroup& g) { return g.alpha; },
        [](engine::ui::CanvasGroup& g, float a) { g.alpha = a; });
}
