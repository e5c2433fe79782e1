#pragma once
// The shared uniform random generator (main thread). Seedable so that tests
// and the level generator can be replayed; the mapping from raw draws to
// ranges is our own, so results do not depend on the standard library.
#include <cstdint>

namespace engine {

class Random {
  public:
    static void InitState(uint32_t seed);
    // A raw 32-bit draw.
    static uint32_t NextUInt();
    // Uniform in [0, 1] (both ends included).
    static float value();
    // Uniform whole number in [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
};

}  // namespace engine
