#pragma once
// How a path tween joins its way points.

namespace engine {

enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every point
};

}  // namespace engine
