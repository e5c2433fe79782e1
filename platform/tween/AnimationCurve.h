#pragma once
// A keyframed curve: Hermite segments between keys, each key with a time, a
// value and the slopes on its two sides. Before the first key the curve holds
// the first value, after the last key the last value. An infinite tangent
// makes the segment a step (it keeps its left value until the next key).
// Used as a custom ease: the tween's progress 0..1 is stretched over the
// curve from time 0 to its last key's time.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // A smooth S from (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }

    float Evaluate(float time) const;
    // The value for a tween's progress (0..1) over the curve's span.
    float EvaluateProgress(float progress) const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
