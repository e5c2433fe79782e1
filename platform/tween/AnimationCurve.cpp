/*
 * Keeps keyframes sorted by time and computes values between them with cubic Hermite segments. The
 * constructor and AddKey uphold the sort order, which Evaluate's binary search depends on.
 * Evaluate settles times outside the keys itself and hands the two neighbouring keys to Hermite.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    // Guards the division by span below.
    if (span <= 0) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float u = (time - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep the order they were given in.
    std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With slope 5 for (0,0) to (2,10), time 1 gives 0.5*0 + 0.125*2*5 + 0.5*10 - 0.125*2*5 = 5,
    // on the line.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // A key goes after those with the same time, as in the constructor.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // For a time strictly between the first and last key, right is neither begin nor end, so right
    // - 1 is valid.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0}, ByTime);
    return Hermite(*(right - 1), *right, time);
}

float AnimationCurve::EvaluateProgress(float progress) const {
    // An empty curve acts as a linear ease here, while Evaluate gives 0.
    if (keys_.empty()) return progress;
    return Evaluate(progress * keys_.back().time);
}

}  // namespace engine
