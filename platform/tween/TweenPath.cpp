/*
 * Turns way points into straight pieces with a running length at each sample, then finds a point
 * by searching those lengths. `lengths_` matches `samples_` index for index, starts at 0 and never
 * falls, which the binary search in `PointAt` relies on.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace engine {
namespace {

// Gives `p1` at t = 0 and `p2` at t = 1; the outer points only shape the bend.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

// Needs at least two points. Four points at resolution 10 give 1 + 3 * 10 = 31 samples.
std::vector<Vector3> SampleCatmullRom(const std::vector<Vector3>& p, int resolution) {
    std::vector<Vector3> out{p.front()};
    const size_t n = p.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // The ends are extended by mirroring their neighbour.
        const Vector3 before = i > 0 ? p[i - 1] : p[0] * 2 - p[1];
        const Vector3 after = i + 2 < n ? p[i + 2] : p[n - 1] * 2 - p[n - 2];
        for (int s = 1; s <= resolution; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(resolution);
            // Each segment ends on the exact way point, free of rounding.
            out.push_back(s == resolution ? p[i + 1]
                                          : CatmullRom(before, p[i], p[i + 1], after, t));
        }
    }
    return out;
}

}  // namespace

TweenPath::TweenPath(const std::vector<Vector3>& points, PathType type, int resolution) {
    if (points.empty()) return;
    if (type == PathType::CatmullRom && points.size() > 1) {
        samples_ = SampleCatmullRom(points, std::max(resolution, 1));
    } else {
        samples_ = points;
    }
    lengths_.reserve(samples_.size());
    float total = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        if (i > 0) total += Vector3::Distance(samples_[i - 1], samples_[i]);
        lengths_.push_back(total);
    }
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (samples_.empty()) return {};
    const float total = length();
    // Covers a single point and points that all coincide.
    if (total <= 0) return samples_.back();
    const float along = std::clamp(fraction, 0.0f, 1.0f) * total;
    // With lengths 0, 3, 10 and fraction 0.5, `along` is 5: the search stops at 10, and t is 2 / 7
    // between the last two samples.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), along);
    if (it == lengths_.begin()) return samples_.front();
    if (it == lengths_.end()) return samples_.back();
    const size_t i = static_cast<size_t>(it - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float t = span > 0 ? (along - lengths_[i - 1]) / span : 1;
    return Vector3::Lerp(samples_[i - 1], samples_[i], t);
}

}  // namespace engine
