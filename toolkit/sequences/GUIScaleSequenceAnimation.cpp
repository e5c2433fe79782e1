#include "toolkit/sequences/GUIScaleSequenceAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void GUIScaleSequenceAnimation::Awake() {
    if (!selfWatch_.Check(self)) self = transform();
    originScale = self->localScale();
}

void GUIScaleSequenceAnimation::Start() {
    if (!PlayOnEnable) Begin();
}

void GUIScaleSequenceAnimation::OnEnable() {
    if (PlayOnEnable) Begin();
}

void GUIScaleSequenceAnimation::Begin() {
    if (selfWatch_.Check(self)) self->SetLocalScale(originScale);
    SchedulePlay();
}

void GUIScaleSequenceAnimation::Play() {
    if (!selfWatch_.Check(self)) return;
    const ObjectId target = self->gameObject()->id();
    sq = tw::Sequence(target);
    for (const GUIKeyFrame& frame : allSequence)
        sq.Append(tw::DOScale(self, frame.endValue, frame.duration));
    if (finishToCompleteRotate) {
        const GUIKeyFrame end = completeSequence;
        sq.OnComplete([target, end] {
            if (Transform* t = Resolve(target)) tw::DOScale(t, end.endValue, end.duration);
        });
    }
    AddLoops(LoopType::Restart);
}

void GUIScaleSequenceAnimation::OnDisable() {
    if (!CanTween()) return;
    sq.Pause();
}
