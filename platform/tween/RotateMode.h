#pragma once
// How a rotation tween reads its end value.

namespace engine {

enum class RotateMode {
    Fast,           // the end angles are reached the short way round, never beyond 360 degrees
    FastBeyond360,  // the angles are tweened as given, so 720 turns twice
    WorldAxisAdd,   // the end value is added about the world axes
    LocalAxisAdd,   // the end value is added about the object's own axes
};

}  // namespace engine
