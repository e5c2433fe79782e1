/*
 * Carries the steps the tween sequence components share: the delayed call of Play, the loop
 * settings and the kill in Stop. Subclasses fill sq in Play and call AddLoops last, because the
 * pause goes after whatever sq holds at that point.
 */
#include "toolkit/sequences/GUISequenceAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void GUISequenceAnimation::Stop(std::function<void()> stopAction) {
    // While the world is being taken down, stopAction is dropped without being run.
    if (!CanTween()) return;
    sq.OnKill(std::move(stopAction));
    sq.Kill(true);
}

void GUISequenceAnimation::SchedulePlay() {
    Invoke("Play", delay, [this] { Play(); });
}

void GUISequenceAnimation::AddLoops(engine::LoopType type) {
    if (!isLoop) return;
    // The pause is part of each pass: frames of 1 s and 2 s with an interval of 0.5 repeat every
    // 3.5 s.
    sq.AppendInterval(interval);
    sq.SetLoops(loops, type);
}

bool GUISequenceAnimation::CanTween() const {
    return !world().tearingDown();
}

void GUISequenceAnimation::ApplyFrameEase(engine::TweenHandle& tween, bool useEase,
                                          engine::Ease ease, const engine::AnimationCurve& curve) {
    if (useEase) {
        tween.SetEase(ease);
        return;
    }
    if (curve.empty()) return;
    tween.SetEase(curve);
}

engine::Transform* GUISequenceAnimation::Resolve(engine::ObjectId id) {
    engine::World* world = engine::World::Current();
    engine::GameObject* object = world ? world->Get(id) : nullptr;
    return object ? object->transform() : nullptr;
}
