#pragma once
// The shared uniform random generator (main thread). Seedable so that tests
// and the level generator can be replayed; the mapping from raw draws to
// ranges is our own, so results do not depend on the standard library.
#include <cstdint>

namespace engine {

// The generator's state (xoshiro128**) and its draws, inline. Random holds
// the shared one; a hot loop may take a copy (Random::GetState), draw from it
// and put it back (Random::SetState): the shared sequence then goes on
// exactly as if every draw had been made through Random.
struct RandomState {
    uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};

    uint32_t NextUInt() {
        const uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
    // Uniform whole number in [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const uint64_t span =
            static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        // Multiply-shift keeps the draw unbiased enough for game use and never divides.
        const uint64_t r = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
        return static_cast<int>(minInclusive + static_cast<int64_t>(r));
    }

  private:
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
};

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

    // A copy of the shared state, and putting one back (see RandomState).
    static RandomState GetState();
    static void SetState(const RandomState& state);
};

}  // namespace engine
