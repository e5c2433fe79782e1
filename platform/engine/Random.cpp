/*
 * Drives one process-wide generator through static calls; seeding it or restoring its state fixes
 * the draws that follow, so the same seed and the same calls repeat the same results.
 */
#include "platform/engine/Random.h"

namespace engine {
namespace {

RandomState& Gen() {
    static RandomState state;
    return state;
}

}  // namespace

void Random::InitState(uint32_t seed) {
    // Seeded through splitmix32.
    uint32_t z = seed;
    for (auto& word : Gen().s) {
        z += 0x9E3779B9u;
        uint32_t t = z;
        t = (t ^ (t >> 16)) * 0x85EBCA6Bu;
        t = (t ^ (t >> 13)) * 0xC2B2AE35u;
        word = t ^ (t >> 16);
    }
    // An all-zero xoshiro state never changes and would return 0 forever.
    if ((Gen().s[0] | Gen().s[1] | Gen().s[2] | Gen().s[3]) == 0) Gen().s[0] = 1;
}

uint32_t Random::NextUInt() {
    return Gen().NextUInt();
}

float Random::value() {
    // The top 24 bits fit a float exactly, so the largest draw gives exactly 1.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF);
}

int Random::Range(int minInclusive, int maxExclusive) {
    return Gen().Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

RandomState Random::GetState() {
    return Gen();
}

void Random::SetState(const RandomState& state) {
    Gen() = state;
}

}  // namespace engine
