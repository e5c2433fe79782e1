#pragma once
// The unit shapes of the 3D view as flat faces (triangles and quads) in the
// object's own space, each with its outward normal: a cube of side 1, a
// sphere of diameter 1, a capsule and a cylinder 2 high and 1 across, a
// plane of 10 x 10 facing +y and a quad of 1 x 1 facing -z.
#include <array>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

struct MeshFace {
    std::array<Vector3, 4> corners;
    int count = 4;  // 3 or 4
    Vector3 normal;
};

// The shared, never-changing faces of a shape.
const std::vector<MeshFace>& PrimitiveFaces(PrimitiveType type);

}  // namespace engine
