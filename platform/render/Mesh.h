#pragma once
// A triangle list: what every draw command becomes before a backend draws
// it. Positions are frame pixels, uv normalised texture coordinates and the
// colour (straight alpha) multiplies the texture, or is the colour itself
// when nothing is textured.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    bool Empty() const { return indices.empty(); }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
};

}  // namespace engine
