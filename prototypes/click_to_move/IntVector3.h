#pragma once
// A destination on whole-number coordinates: each component rounded to the
// nearest whole number, a half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4), and kept as a float.
#include "platform/engine/Math.h"

namespace click_to_move {

class IntVector3 {
  public:
    IntVector3(float x, float y, float z);
    explicit IntVector3(engine::Vector3 v) : IntVector3(v.x, v.y, v.z) {}

    engine::Vector3 vector3;

    // False for nothing; otherwise true when all three components are equal.
    bool Equals(const IntVector3* other) const;
};

}  // namespace click_to_move
