#pragma once
// Ease identifiers and their curves. An ease maps the linear progress of a
// tween (0 at its start, 1 at its end) to the eased progress; the Penner set,
// with the usual constants (overshoot 1.70158, elastic period 0.3, 0.45 in
// and out). Back and Elastic leave the 0..1 range on the way.
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease every new property tween takes.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t (t is clamped to 0..1 first).
float EvaluateEase(Ease ease, float t);

// The identifier's name ("OutQuad"), for logs and tests.
std::string_view EaseName(Ease ease);

}  // namespace engine
