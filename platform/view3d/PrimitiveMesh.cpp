/*
 * Builds the face lists of the unit shapes once and hands out shared references to them.
 * PrimitiveFaces fills a static table through Build, which writes boxes and flat shapes corner by
 * corner and makes the round ones by turning a profile of (radius, y) points about the y axis.
 * Normals are passed in explicitly and are not derived from the corner order.
 */
#include "platform/view3d/PrimitiveMesh.h"

#include <cmath>

namespace engine {
namespace {

// Corners must go round the outline, because AddFace in the view takes 0-1 and 0-3 as the two
// edges when it cuts a quad into cells.
MeshFace Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    MeshFace f;
    f.corners = {a, b, c, d};
    f.count = 4;
    f.normal = outward.normalized();
    return f;
}

MeshFace Tri(Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    MeshFace f;
    // The last corner is repeated so that code transforming all four slots, as CollectRenderer
    // does, reads a real point; count tells that three are in use.
    f.corners = {a, b, c, c};
    f.count = 3;
    f.normal = outward.normalized();
    return f;
}

std::vector<MeshFace> Cube() {
    const float h = 0.5f;
    return {
        Quad({-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {0, 0, -1}),
        Quad({-h, -h, h}, {-h, h, h}, {h, h, h}, {h, -h, h}, {0, 0, 1}),
        Quad({-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-h, -h, h}, {-1, 0, 0}),
        Quad({h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, {1, 0, 0}),
        Quad({-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, {0, 1, 0}),
        Quad({-h, -h, -h}, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {0, -1, 0}),
    };
}

// Rings of a body of revolution about y: (radius, y) pairs from bottom to top.
std::vector<MeshFace> Revolve(const std::vector<Vector2>& profile, int segments, bool capEnds) {
    std::vector<MeshFace> faces;
    auto at = [&](size_t ring, int seg) {
        // Segment number `segments` comes round to the full circle, so the last face closes the
        // ring against the first.
        const float a = 2 * Mathf::PI * static_cast<float>(seg) / static_cast<float>(segments);
        return Vector3{profile[ring].x * std::cos(a), profile[ring].y,
                       profile[ring].x * std::sin(a)};
    };
    for (size_t r = 0; r + 1 < profile.size(); ++r) {
        for (int s = 0; s < segments; ++s) {
            // a and b lie on the lower ring, c and d above them on the upper one.
            const Vector3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            const Vector3 mid = (a + b + c + d) * 0.25f;
            const Vector3 axisPoint{0, mid.y, 0};
            Vector3 outward = mid - axisPoint;
            // Slanted rings lean their normals along the profile.
            const float dy = profile[r + 1].y - profile[r].y;
            const float dr = profile[r + 1].x - profile[r].x;
            // This is the profile's slope turned by a right angle. A cone going from radius 0.5 to
            // 0 over a height of 1 has dy 1 and dr -0.5, so its normal is the radial direction
            // plus 0.5 upward. The profile must run from bottom to top, or the normals would point
            // inward.
            outward = outward.normalized() * dy + Vector3{0, -dr, 0};
            // At a pole the ring shrinks to one point, so two of the four corners coincide and a
            // triangle is left.
            if (profile[r].x < 1e-6f) {
                faces.push_back(Tri(a, c, d, outward));
            } else if (profile[r + 1].x < 1e-6f) {
                faces.push_back(Tri(a, b, c, outward));
            } else {
                faces.push_back(Quad(a, b, c, d, outward));
            }
        }
    }
    // Each end becomes a fan of triangles round the axis: 16 segments give 32 cap faces besides
    // the 16 side faces.
    if (capEnds) {
        const float bottom = profile.front().y, top = profile.back().y;
        const float rb = profile.front().x, rt = profile.back().x;
        for (int s = 0; s < segments; ++s) {
            const float a0 = 2 * Mathf::PI * s / segments, a1 = 2 * Mathf::PI * (s + 1) / segments;
            faces.push_back(Tri({0, bottom, 0}, {rb * std::cos(a1), bottom, rb * std::sin(a1)},
                                {rb * std::cos(a0), bottom, rb * std::sin(a0)}, {0, -1, 0}));
            faces.push_back(Tri({0, top, 0}, {rt * std::cos(a0), top, rt * std::sin(a0)},
                                {rt * std::cos(a1), top, rt * std::sin(a1)}, {0, 1, 0}));
        }
    }
    return faces;
}

// Both loops include the equator, so 10 rings give 12 points, with the equator at indexes 5 and 6.
// With different offsets those two points span the straight side of a capsule.
std::vector<Vector2> SphereProfile(float radius, float yOffsetBottom, float yOffsetTop, int rings) {
    // Bottom half-sphere centred at yOffsetBottom, top half at yOffsetTop.
    std::vector<Vector2> p;
    for (int i = 0; i <= rings / 2; ++i) {
        const float a = -Mathf::PI / 2 + Mathf::PI * i / rings;
        p.push_back({radius * std::cos(a), yOffsetBottom + radius * std::sin(a)});
    }
    for (int i = rings / 2; i <= rings; ++i) {
        const float a = -Mathf::PI / 2 + Mathf::PI * i / rings;
        p.push_back({radius * std::cos(a), yOffsetTop + radius * std::sin(a)});
    }
    // In float the cosine at a pole is not exactly zero; this puts both tips on the axis.
    p.front().x = 0;
    p.back().x = 0;
    return p;
}

std::vector<MeshFace> Plane() {
    std::vector<MeshFace> faces;
    // A hundred unit squares from -5 to 5, so the view sorts each square by its own depth even
    // before it cuts any.
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            const float x0 = -5.0f + i, z0 = -5.0f + j;
            faces.push_back(Quad({x0, 0, z0}, {x0, 0, z0 + 1}, {x0 + 1, 0, z0 + 1}, {x0 + 1, 0, z0},
                                 {0, 1, 0}));
        }
    }
    return faces;
}

std::vector<MeshFace> Build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Sphere: {
            // With equal offsets points 5 and 6 are the same, and the band between them would have
            // no height and no usable normal. The 11 points left make 10 bands of 16 faces.
            auto p = SphereProfile(0.5f, 0, 0, 10);
            // The equator ring appears twice; drop the copy.
            p.erase(p.begin() + 6);
            return Revolve(p, 16, false);
        }
        case PrimitiveType::Capsule:
            // The equator points stay apart here, at y -0.5 and 0.5, and the round ends reach y -1
            // and 1.
            return Revolve(SphereProfile(0.5f, -0.5f, 0.5f, 10), 16, false);
        case PrimitiveType::Cylinder:
            return Revolve({{0.5f, -1}, {0.5f, 1}}, 16, true);
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Quad: {
            const float h = 0.5f;
            // There is one face only, so the view skips it when it is looked at from the +z side.
            return {Quad({-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}, {0, 0, -1})};
        }
    }
    return {};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Its entries must stay in the order of the enum, because the value is used as the
// index.
const std::vector<MeshFace>& PrimitiveFaces(PrimitiveType type) {
    static const std::vector<MeshFace> shapes[] = {
        Build(PrimitiveType::Cube),     Build(PrimitiveType::Sphere), Build(PrimitiveType::Capsule),
        Build(PrimitiveType::Cylinder), Build(PrimitiveType::Plane),  Build(PrimitiveType::Quad),
    };
    return shapes[static_cast<int>(type)];
}

}  // namespace engine
