/*
 * Calls look their tween up by id in the current world's manager and work on what they find, so a
 * handle owns nothing and stores no pointer that could go stale. Setters write straight into the
 * tween's fields and return the handle for chaining. Delay, loops, speed and play state go through
 * `ResolveUnnested`, which refuses nested tweens, while completing and killing are left to the
 * manager.
 */
#include "platform/tween/TweenHandle.h"

#include <limits>
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace engine {

Tween* TweenHandle::Resolve() const {
    if (id_ == 0) return nullptr;
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Find(id_) : nullptr;
}

// Only a nested tween earns the warning; a dead or null handle stays silent.
Tween* TweenHandle::ResolveUnnested(const char* what) const {
    Tween* t = Resolve();
    if (t && t->parent()) {
        Log::Warning(std::string("Tween: ") + what + " cannot change on a tween inside a sequence");
        return nullptr;
    }
    return t;
}

bool TweenHandle::IsActive() const {
    return Resolve() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    Tween* t = Resolve();
    // A nested tween takes its root's play state, since the manager advances roots only.
    return t && t->Root().playing && !t->complete();
}

bool TweenHandle::IsComplete() const {
    Tween* t = Resolve();
    return t && t->complete();
}

float TweenHandle::Elapsed(bool includeLoops) const {
    Tween* t = Resolve();
    if (!t) return 0;
    if (includeLoops) return static_cast<float>(t->Position());
    // Once every loop counts as completed, the subtraction below would give 0, so the full
    // duration is returned. Midway, 5 s into 2 s loops with two completed gives 1.
    if (t->complete()) return t->duration;
    return static_cast<float>(t->Position() -
                              t->completedLoops() * static_cast<double>(t->duration));
}

float TweenHandle::Duration(bool includeLoops) const {
    Tween* t = Resolve();
    if (!t) return 0;
    return includeLoops ? static_cast<float>(t->Total()) : t->duration;
}

int TweenHandle::CompletedLoops() const {
    Tween* t = Resolve();
    return t ? t->completedLoops() : 0;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = Resolve()) {
        t->ease = ease;
        // Drops a curve set through the other overload, which in turn leaves `ease` as it was.
        t->curve.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    if (Tween* t = Resolve()) t->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Negative values and NaN fail the comparison and become 0.
    if (Tween* t = ResolveUnnested("the delay")) t->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (Tween* t = ResolveUnnested("the loops")) {
        // -5 gives -1, 0 gives 1, and 3 stays 3.
        t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (Tween* t = Resolve()) t->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

TweenHandle& TweenHandle::SetSpeed(float timeScale) {
    // At speed 0 the manager passes a step of 0, so the tween stands still though `playing`
    // remains true.
    if (Tween* t = ResolveUnnested("the speed")) t->speed = timeScale > 0 ? timeScale : 0;
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (Tween* t = Resolve()) t->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(ObjectId target) {
    if (Tween* t = Resolve()) t->target = target;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(Callback callback) {
    if (Tween* t = Resolve()) t->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnKill(Callback callback) {
    if (Tween* t = Resolve()) t->onKill = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(Callback callback) {
    if (Tween* t = Resolve()) t->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(Callback callback) {
    if (Tween* t = Resolve()) t->onStepComplete = std::move(callback);
    return *this;
}

void TweenHandle::Pause() {
    if (Tween* t = ResolveUnnested("play state")) t->playing = false;
}

void TweenHandle::Play() {
    if (Tween* t = ResolveUnnested("play state")) t->playing = true;
}

void TweenHandle::Restart() {
    Tween* t = ResolveUnnested("play state");
    if (!t) return;
    TweenManager* manager = TweenManager::Current();
    // Checked before rewinding, so a tween whose target is gone is dropped without callbacks.
    // `manager` cannot be null here, since the tween was just found through it.
    if (!manager->TargetsAlive(*t)) {
        manager->Discard(*t);
        return;
    }
    t->Rewind();
    t->playing = true;
}

void TweenHandle::Complete() {
    if (Tween* t = Resolve()) TweenManager::Current()->Complete(*t);
}

void TweenHandle::Kill(bool complete) {
    if (Tween* t = Resolve()) TweenManager::Current()->Kill(*t, complete);
}

}  // namespace engine
