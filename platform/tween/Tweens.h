#pragma once
// Making tweens: a generic value tween on a getter/setter pair, sequences,
// virtual value tweens and delayed calls, and stopping by target. Tweens of
// engine objects are in TransformTweens.h; other layers add theirs on top of
// `To` (colours, alphas, fills) and bind them to their object's id.
//
// A new tween plays at once (from this frame's tween phase), eases with
// OutQuad and kills itself when it completes.
#include <functional>
#include <type_traits>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

namespace engine::tw {

// Tweens the value from what `getter` reads when the tween starts (after its
// delay) to `end`. With a target the tween is dropped, without a callback,
// once that object is gone; the getter and setter are never called after.
// T is float, Vector2, Vector3 or Color.
template <class T>
TweenHandle To(std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(T)>> setter, T end, float duration,
               ObjectId target = {});

// Like To, but the setter receives only the change since the last step, so
// several such tweens on one value add up.
template <class T>
TweenHandle ToBlend(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T by, float duration,
                    ObjectId target = {});

SequenceHandle Sequence(ObjectId target = {});

// A float from `from` to `to`, handed to `onUpdate` each step (not bound to an object).
TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate);

// Calls `callback` after `delay` seconds, on real time unless told otherwise.
TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

// Every tween bound to the object; return how many.
int Kill(ObjectId target, bool complete = false);
int Complete(ObjectId target);
bool IsTweening(ObjectId target);
int KillAll(bool complete = false);

}  // namespace engine::tw
