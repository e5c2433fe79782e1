/*
 * Turns a time into a pose, and a stretch of time into the events inside it. Neither function
 * changes the clip, so both work on shared const clips.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace engine {
namespace {

// Needs at least one key, which Sample ensures, and holds the end values outside the keys. Keys at
// 0 and 2 sampled at 0.5 blend by 0.25.
Vector3 SampleTrack(const std::vector<AnimationKey>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        const float span = b.time - a.time;
        return span <= 0 ? b.value : Vector3::Lerp(a.value, b.value, (t - a.time) / span);
    }
    return keys.back().value;
}

}  // namespace

void AnimationClip::Sample(Transform& target, float time) const {
    const float t = std::clamp(time, 0.0f, std::max(0.0f, length));
    if (!position.empty()) target.SetLocalPosition(SampleTrack(position, t));
    if (!rotation.empty()) target.SetLocalEulerAngles(SampleTrack(rotation, t));
    if (!scale.empty()) target.SetLocalScale(SampleTrack(scale, t));
}

std::vector<const AnimationEvent*> EventsBetween(const AnimationClip& clip, float from, float to) {
    std::vector<const AnimationEvent*> out;
    for (const AnimationEvent& e : clip.events) {
        // Leaving out the start keeps adjoining stretches from reporting an event twice: one at
        // 1.0 belongs to (0.5, 1.0], not (1.0, 1.5].
        if (e.time > from && e.time <= to) out.push_back(&e);
    }
    std::stable_sort(out.begin(), out.end(), [](const AnimationEvent* a, const AnimationEvent* b) {
        return a->time < b->time;
    });
    return out;
}

}  // namespace engine
