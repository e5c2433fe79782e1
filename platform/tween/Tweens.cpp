/*
 * Builds tweens through the current world's manager and hands back handles. `To` and `ToBlend`
 * meet in `Make` and differ only in the tweener's mode; `Float` is built on `To`, and
 * `DelayedCall` on a sequence holding just an interval. Making a tween creates the manager if
 * needed, while the calls that stop or query tweens use `Current` and so return 0 or false when
 * there is none.
 */
#include "platform/tween/Tweens.h"

#include <memory>

#include "platform/engine/Log.h"
#include "platform/tween/PropertyTweener.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace engine::tw {
namespace {

template <class T>
TweenHandle Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                 ObjectId target, typename PropertyTweener<T>::Mode mode) {
    // The null handle returned here still accepts chained settings, which then do nothing.
    if (!getter || !setter) {
        Log::Warning("Tween: a value tween needs both a getter and a setter");
        return {};
    }
    Tween& t = TweenManager::Get().Create(Tween::Kind::Property, target);
    // A negative or NaN duration becomes 0.
    t.duration = duration > 0 ? duration : 0;
    t.tweener =
        std::make_unique<PropertyTweener<T>>(std::move(getter), std::move(setter), end, mode);
    return TweenHandle(t.id());
}

}  // namespace

// `type_identity_t` keeps the two functions out of template deduction, so lambdas convert to them
// and T comes from `end` or is named by the caller.
template <class T>
TweenHandle To(std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(T)>> setter, T end, float duration,
               ObjectId target) {
    return Make<T>(std::move(getter), std::move(setter), end, duration, target,
                   PropertyTweener<T>::Mode::Absolute);
}

template <class T>
TweenHandle ToBlend(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T by, float duration,
                    ObjectId target) {
    return Make<T>(std::move(getter), std::move(setter), by, duration, target,
                   PropertyTweener<T>::Mode::Blend);
}

// The template bodies live in this source file, so each value type needs an explicit
// instantiation; a type not listed would fail to link.
#define TESSALY_TWEEN_VALUE_TYPE(T)                                                               \
    template TweenHandle To<T>(std::type_identity_t<std::function<T()>>,                          \
                               std::type_identity_t<std::function<void(T)>>, T, float, ObjectId); \
    template TweenHandle ToBlend<T>(std::type_identity_t<std::function<T()>>,                     \
                                    std::type_identity_t<std::function<void(T)>>, T, float,       \
                                    ObjectId);
TESSALY_TWEEN_VALUE_TYPE(float)
TESSALY_TWEEN_VALUE_TYPE(Vector2)
TESSALY_TWEEN_VALUE_TYPE(Vector3)
TESSALY_TWEEN_VALUE_TYPE(Color)
#undef TESSALY_TWEEN_VALUE_TYPE

SequenceHandle Sequence(ObjectId target) {
    Tween& t = TweenManager::Get().Create(Tween::Kind::Sequence, target);
    return SequenceHandle(t.id());
}

TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // Getter and setter are separate closures, so they share the number through one heap object,
    // which lives as long as either of them.
    auto value = std::make_shared<float>(from);
    return To<float>([value] { return *value; },
                     [value, onUpdate = std::move(onUpdate)](float v) {
                         *value = v;
                         if (onUpdate) onUpdate(v);
                     },
                     to, duration);
}

// The callback is the sequence's completion callback: killing the handle without completing
// prevents the call, and a later `OnComplete` replaces it.
TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return Sequence()
        .AppendInterval(delay)
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

int Kill(ObjectId target, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->KillAll(target, complete) : 0;
}

int Complete(ObjectId target) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->CompleteAll(target) : 0;
}

bool IsTweening(ObjectId target) {
    TweenManager* manager = TweenManager::Current();
    return manager && manager->IsTweening(target);
}

int KillAll(bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->KillAll(complete) : 0;
}

}  // namespace engine::tw
