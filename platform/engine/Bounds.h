/*
 * Stores a box so that moving it touches only the centre, and derives its corners on demand.
 * Growing goes the other way: the corners are worked out, widened, and turned back into centre and
 * extents by SetMinMax.
 */
#pragma once
// An axis-aligned box by its centre and half size.
#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr bool Contains(Vector3 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x &&
               p.y >= center.y - extents.y && p.y <= center.y + extents.y &&
               p.z >= center.z - extents.z && p.z <= center.z + extents.z;
    }
    // Needs lo <= hi on each axis; a swapped pair gives a negative extent, and then Contains is
    // false for every point.
    void SetMinMax(Vector3 lo, Vector3 hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    // Grows to hold `p` as well.
    void Encapsulate(Vector3 p) {
        // Both corners are read before SetMinMax overwrites the fields they derive from. A span of
        // 0 to 2 growing to hold 5 gets centre 2.5 and extent 2.5.
        const Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    // Boxes overlap when, on each axis, the centres are no further apart than the summed extents;
    // touching faces count.
    constexpr bool Intersects(const Bounds& b) const {
        return std::fabs(center.x - b.center.x) <= extents.x + b.extents.x &&
               std::fabs(center.y - b.center.y) <= extents.y + b.extents.y &&
               std::fabs(center.z - b.center.z) <= extents.z + b.extents.z;
    }
};

}  // namespace engine
