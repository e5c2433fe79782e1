#pragma once
// Shared body of the three alpha sequence components: the key frames become
// one sequence of fades of the target's alpha (an image's colour alpha or a
// canvas group's alpha), started from originAlpha, which Play sets first.
// Disabling kills the sequence without completion and clears it.
// StopWithOriginAlpha kills it with completion and then fades the target to
// 0 over the given time.
#include <vector>

#include "platform/engine/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "toolkit/sequences/GUIKeyFrames.h"
#include "toolkit/sequences/GUISequenceAnimation.h"
#include "toolkit/views/FadeTweens.h"

template <class T>
class GUIAlphaSequenceBase : public GUISequenceAnimation {
  public:
    std::vector<GUIAlpha> allSequence;
    bool PlayOnStart = true;
    float originAlpha = 1.0f;
    T* self = nullptr;

    void Start() override {
        if (PlayOnStart && !PlayOnEnable) SchedulePlay();
    }
    void OnEnable() override {
        if (PlayOnEnable) SchedulePlay();
    }
    void OnDisable() override {
        if (!CanTween()) return;
        sq.Kill(false);
        sq = engine::SequenceHandle();
    }

    void Play() override {
        if (!selfWatch_.Check(self)) return;
        SetAlpha(*self, originAlpha);
        sq = engine::tw::Sequence(self->gameObject()->id());
        for (const GUIAlpha& frame : allSequence)
            sq.Append(FadeTweens::DOFade(self, frame.endValue, frame.duration));
        AddLoops(engine::LoopType::Restart);
    }

    // The alpha ends at 0, not at originAlpha.
    void StopWithOriginAlpha(float time) {
        if (!CanTween() || !selfWatch_.Check(self)) return;
        const uint64_t target = self->serial();
        sq.OnKill([target, time] {
            engine::World* world = engine::World::Current();
            if (T* t = world ? world->ResolveComponent<T>(target) : nullptr)
                FadeTweens::DOFade(t, 0.0f, time);
        });
        sq.Kill(true);
    }

  protected:
    static float AlphaOf(const T& t);
    static void SetAlpha(T& t, float alpha);
};

template <>
inline float GUIAlphaSequenceBase<engine::ui::Image>::AlphaOf(const engine::ui::Image& t) {
    return t.alpha();
}
template <>
inline void GUIAlphaSequenceBase<engine::ui::Image>::SetAlpha(engine::ui::Image& t, float alpha) {
    t.SetAlpha(alpha);
}
template <>
inline float GUIAlphaSequenceBase<engine::ui::CanvasGroup>::AlphaOf(
    const engine::ui::CanvasGroup& t) {
    return t.alpha;
}
template <>
inline void GUIAlphaSequenceBase<engine::ui::CanvasGroup>::SetAlpha(engine::ui::CanvasGroup& t,
                                                                    float alpha) {
    t.alpha = alpha;
}
