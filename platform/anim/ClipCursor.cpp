/*
 * Advances play time through a clip, hands the events it passes to a callback and samples the
 * pose; looping time keeps growing and is folded into one pass only when sampled.
 */
#include "platform/anim/ClipCursor.h"

#include <cmath>

namespace engine {

bool ClipCursor::Advance(float seconds, const std::function<void(const AnimationEvent&)>& onEvent) {
    if (!clip) return false;
    const float l = length();
    const float before = time;
    const float from = fresh ? -1.0f : before;
    fresh = false;
    time += seconds * speed;
    if (l <= 0) {
        for (const AnimationEvent* e : EventsBetween(*clip, from, 0))
            if (onEvent) onEvent(*e);
        return !clip->loop && before < 0.0f + 1e-9f && seconds > 0;
    }
    if (!clip->loop) {
        // True only on the step that reaches the end: time is then held at the length, so the next
        // step starts there and reports nothing.
        const bool ended = before < l && time >= l;
        if (time > l) time = l;
        for (const AnimationEvent* e : EventsBetween(*clip, from, time))
            if (onEvent) onEvent(*e);
        return ended;
    }
    // Looping: each pass of the clip fires its events once.
    const long first = static_cast<long>(std::floor(std::max(0.0f, before) / l));
    for (long k = first; static_cast<float>(k) * l <= time; ++k) {
        const float base = static_cast<float>(k) * l;
        // With length 2, a step from 1.5 to 2.5 covers 1.5 to 2 in pass 0, then just below 0 to
        // 0.5 in pass 1, so events at time 0 fire again.
        const float lo = k == first ? from - base : -1e-6f;
        const float hi = std::min(time - base, l);
        for (const AnimationEvent* e : EventsBetween(*clip, lo, hi))
            if (onEvent) onEvent(*e);
    }
    return false;
}

void ClipCursor::Apply(Transform& target) const {
    if (!clip) return;
    const float l = length();
    float t = time;
    if (clip->loop && l > 0) t = std::fmod(std::max(0.0f, time), l);
    clip->Sample(target, t);
}

}  // namespace engine
