#pragma once
// Arithmetic that a value tween needs of the types it animates.
#include <cmath>

#include "platform/engine/Math.h"

namespace engine::tween_value {

inline float Snap(float v) {
    return std::round(v);
}
inline Vector2 Snap(Vector2 v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vector3 Snap(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
inline Color Snap(Color c) {
    return c;
}  // colours are never rounded

template <class T>
T Interpolate(const T& from, const T& change, float amount) {
    return from + change * amount;
}

}  // namespace engine::tween_value
