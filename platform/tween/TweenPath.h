#pragma once
// A path through way points, walked at constant speed: a point is found by
// the fraction of the path's length, not of its segment count. A Catmull-Rom
// path is sampled `resolution` times per segment into straight pieces.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/PathType.h"

namespace engine {

class TweenPath {
  public:
    TweenPath() = default;
    TweenPath(const std::vector<Vector3>& points, PathType type, int resolution = 10);

    // The point at `fraction` (0..1, clamped) of the length.
    Vector3 PointAt(float fraction) const;
    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    const std::vector<Vector3>& samples() const { return samples_; }

  private:
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;  // length up to each sample
};

}  // namespace engine
