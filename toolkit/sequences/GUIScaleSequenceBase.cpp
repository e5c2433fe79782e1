/*
 * Start and OnEnable test PlayOnEnable in opposite ways, so the first enable leads to one Begin
 * and not two. Begin applies the origin and schedules Play, which builds the sequence from the key
 * frames once the delay is over.
 */
#include "toolkit/sequences/GUIScaleSequenceBase.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void GUIScaleSequenceBase::Start() {
    if (!PlayOnEnable) Begin();
}

void GUIScaleSequenceBase::OnEnable() {
    if (PlayOnEnable) Begin();
}

void GUIScaleSequenceBase::Begin() {
    // Done before the delay, so the target waits at its origin scale; Play itself does not reset
    // it.
    if (selfWatch_.Check(self)) self->SetLocalScale(originScale);
    SchedulePlay();
}

void GUIScaleSequenceBase::Play() {
    if (!selfWatch_.Check(self)) return;
    const ObjectId target = self->gameObject()->id();
    sq = tw::Sequence(target);
    for (const GUIKeyFrame& frame : allSequence)
        sq.Append(tw::DOScale(self, frame.endValue, frame.duration));
    if (finishToCompleteRotate) {
        const GUIKeyFrame end = completeSequence;
        // Works on the id and a copy of the end frame, as the component may be gone by then.
        sq.OnComplete([target, end] {
            if (Transform* t = Resolve(target)) tw::DOScale(t, end.endValue, end.duration);
        });
    }
    AddLoops(LoopType::Restart);
}
