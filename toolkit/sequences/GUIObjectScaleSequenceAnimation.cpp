#include "toolkit/sequences/GUIObjectScaleSequenceAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void GUIObjectScaleSequenceAnimation::Awake() {
    TakeOrigin();
}

// A target wired after creation gives its scale at the first start instead.
void GUIObjectScaleSequenceAnimation::TakeOrigin() {
    if (originTaken_ || !selfWatch_.Check(self)) return;
    originScale = startFromZero ? Vector3::zero() : self->localScale();
    originTaken_ = true;
}

void GUIObjectScaleSequenceAnimation::Start() {
    if (!PlayOnEnable) Begin();
}

void GUIObjectScaleSequenceAnimation::OnEnable() {
    if (PlayOnEnable) Begin();
}

void GUIObjectScaleSequenceAnimation::Begin() {
    TakeOrigin();
    if (selfWatch_.Check(self)) self->SetLocalScale(originScale);
    SchedulePlay();
}

void GUIObjectScaleSequenceAnimation::Play() {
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

void GUIObjectScaleSequenceAnimation::OnDisable() {
    if (!CanTween()) return;
    sq.Kill(true);
    if (finishToCompleteRotate && selfWatch_.Check(self))
        self->SetLocalScale(completeSequence.endValue);
}
