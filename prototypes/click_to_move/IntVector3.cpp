#include "prototypes/click_to_move/IntVector3.h"

#include <cmath>

namespace click_to_move {
namespace {

// Round half to even, whatever the floating-point rounding mode; adding 0
// turns -0 into 0 so that "-0.4" is written as "0".
float RoundHalfEven(float value) {
    if (!std::isfinite(value)) return value;
    const float down = std::floor(value);
    const float fraction = value - down;
    float rounded = down;
    if (fraction > 0.5f) {
        rounded = down + 1;
    } else if (fraction == 0.5f) {
        rounded = std::fmod(down, 2.0f) == 0 ? down : down + 1;
    }
    return rounded + 0.0f;
}

}  // namespace

IntVector3::IntVector3(float x, float y, float z)
    : vector3{RoundHalfEven(x), RoundHalfEven(y), RoundHalfEven(z)} {}

bool IntVector3::Equals(const IntVector3* other) const {
    if (other == nullptr) return false;
    return vector3.x == other->vector3.x && vector3.y == other->vector3.y &&
           vector3.z == other->vector3.z;
}

}  // namespace click_to_move
