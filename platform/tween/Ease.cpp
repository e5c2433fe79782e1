/*
 * Computes eased progress from linear progress with one closed formula per ease. EvaluateEase
 * clamps its input and then either works out the result in its switch or passes it to a helper for
 * the longer curves. The helpers count on that clamp. The in-and-out curves are made of two halves
 * that meet at 0.5 when t is 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

// Four parabolas of the same steepness. 7.5625 is 2.75 squared, so the first reaches 1 at t =
// 1/2.75; the others dip to 0.75, 0.9375 and 0.984375 at their middles and return to 1 at their
// ends. At t = 2/2.75 the second gives 7.5625 * (0.5/2.75)^2 + 0.75 = 1.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The out curve turned about the centre: time and value are both reversed.
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

float InElastic(float t) {
    // The formula misses 0 slightly at t = 0 (about -0.0005), so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t;
    // A quarter period of shift puts the sine at -1 when t is 1, so the negated product lands on
    // 1.
    const float s = kElasticPeriod / 4;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / kElasticPeriod);
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    const float s = kElasticPeriod / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod) + 1;
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    const float p = kElasticInOutPeriod;
    const float s = p / 4;
    // Maps t to -1..1. At u = 0 the wave is -1 and both branches give 0.5, so the halves join
    // without a jump.
    const float u = 2 * t - 1;
    const float wave = std::sin((u - s) * 2 * kPi / p);
    if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * wave;
    return 0.5f * std::pow(2.0f, -10 * u) * wave + 1;
}

float InOutBack(float t) {
    // The larger overshoot makes up for each half being scaled to half height. Both halves still
    // give 0.5 at the middle, whatever s is.
    const float s = kOvershoot * 1.525f;
    float u = 2 * t;
    if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
    u -= 2;
    return 0.5f * (u * u * ((s + 1) * u + s) + 2);
}

float InOutPower(float t, float power) {
    // The factor scales the half to end at 0.5. With power 2, t = 0.25 gives 2 * 0.0625 = 0.125,
    // and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    if (t < 0.5f) return std::pow(2.0f, power - 1) * std::pow(t, power);
    return 1 - std::pow(-2 * t + 2, power) / 2;
}

float InOutExpo(float t) {
    // The exponential does not reach 0 or 1: at t = 0 it would still give 0.5 / 1024.
    if (t <= 0 || t >= 1) return t;
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
    return 0.5f * (2 - std::pow(2.0f, -20 * t + 10));
}

float InOutCirc(float t) {
    if (t < 0.5f) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
    const float u = -2 * t + 2;
    return (std::sqrt(1 - u * u) + 1) / 2;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Besides limiting progress, this keeps the square roots of the Circ eases from taking
    // negative arguments.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            // The same as 1 - (1 - t)^2: t = 0.5 gives 0.75.
            return -t * (t - 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            // Goes below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
            return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
        }
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(t * 2) * 0.5f : OutBounce(t * 2 - 1) * 0.5f + 0.5f;
    }
    // Reached for a value that is no enumerator, which then eases linearly.
    return t;
}

std::string_view EaseName(Ease ease) {
    // Indexed by the enumerator's value, so the order must match the Ease enum; a new ease needs
    // its name at the same place.
    static constexpr std::string_view kNames[] = {
        "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",    "OutQuad",
        "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",   "OutQuart",
        "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",    "OutExpo",
        "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic", "OutElastic",
        "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",  "OutBounce",
        "InOutBounce",
    };
    const auto index = static_cast<size_t>(ease);
    // A negative value turns into a huge index in the cast and also ends up as "Unknown".
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

}  // namespace engine
