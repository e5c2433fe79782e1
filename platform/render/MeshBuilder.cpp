/*
 * Builds triangle lists for quads and polylines. Quad shapes are laid out in the quad's own unit
 * square, s to the right and t downward, and one mapping then yields position, uv and colour
 * together, so a partial fill crops the image instead of squeezing it. Polylines become a strip
 * with two vertices per point, shared by neighbouring segments.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

// A point of the quad's own unit square.
struct Local {
    float s, t;
};

// Holds references, so the quad and uv must outlive it; here it lives only within one ForQuad
// call.
struct QuadFrame {
    const Quad& quad;
    const UvRect& uv;
    Color top, bottom;

    Vertex VertexAt(Local p) const {
        return {quad.At(p.s, p.t),
                {Mathf::LerpUnclamped(uv.u0, uv.u1, p.s), Mathf::LerpUnclamped(uv.v0, uv.v1, p.t)},
                Color::Lerp(top, bottom, p.t)};
    }
};

Mesh RectMesh(const QuadFrame& frame, float s0, float t0, float s1, float t1) {
    Mesh mesh;
    for (Local p : {Local{s0, t0}, Local{s1, t0}, Local{s1, t1}, Local{s0, t1}}) {
        mesh.vertices.push_back(frame.VertexAt(p));
    }
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(0, 2, 3);
    return mesh;
}

// Where the ray from the centre at `degrees` (clockwise on screen from the
// right) leaves the unit square.
Local BoundaryPoint(double degrees) {
    const double radians = degrees * (3.14159265358979323846 / 180.0);
    const double dx = std::cos(radians);
    const double dy = std::sin(radians);
    // Scales the direction until its larger component reaches 0.5, the distance from centre to
    // edge. At 45 degrees both are about 0.707, so k is about 0.707 and the point is the corner
    // (1, 1).
    const double k = 0.5 / std::max(std::fabs(dx), std::fabs(dy));
    return {Mathf::Clamp01(static_cast<float>(0.5 + dx * k)),
            Mathf::Clamp01(static_cast<float>(0.5 + dy * k))};
}

// The corner of the unit square at 45 + 90 * k degrees.
Local CornerAt(double degrees) {
    static constexpr Local kCorners[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    // Rounding absorbs floating-point error, and the double modulo keeps negative angles in range:
    // -45 gives quarter -1, index 3, corner (1, 0).
    const long quarter = std::lround((degrees - 45.0) / 90.0);
    return kCorners[((quarter % 4) + 4) % 4];
}

// Fans triangles out from the centre through the start point, the corners passed and the end
// point. Half a clockwise sweep from the top starts at 270 degrees, passes the corners at 315 and
// 405, (1, 0) and (1, 1), and ends at 450, the middle of the bottom edge: three triangles.
Mesh RadialMesh(const QuadFrame& frame, float amount, int origin, bool clockwise) {
    static constexpr double kOriginDegrees[4] = {90, 0, 270, 180};  // bottom, right, top, left
    const double start = kOriginDegrees[((origin % 4) + 4) % 4];
    const double sweep = amount * 360.0;
    const double direction = clockwise ? 1.0 : -1.0;

    std::vector<Local> fan{{0.5f, 0.5f}, BoundaryPoint(start)};
    // The start is on an edge's midpoint, so corners lie 45, 135, ... degrees on.
    for (double offset = 45; offset < sweep; offset += 90) {
        fan.push_back(CornerAt(start + direction * offset));
    }
    fan.push_back(BoundaryPoint(start + direction * sweep));

    Mesh mesh;
    for (Local p : fan)
        mesh.vertices.push_back(frame.VertexAt(p));
    for (uint32_t i = 1; i + 1 < fan.size(); ++i)
        mesh.AddTriangle(0, i, i + 1);
    return mesh;
}

}  // namespace

Mesh MeshBuilder::ForQuad(const Quad& quad, const UvRect& uv, Color top, Color bottom,
                          const std::optional<ImageFill>& fill) {
    const QuadFrame frame{quad, uv, top, bottom};
    if (!fill) return RectMesh(frame, 0, 0, 1, 1);
    const float amount = Mathf::Clamp01(fill->amount);
    if (amount <= 0) return {};
    switch (fill->method) {
        case FillMethod::Horizontal:
            // An amount of 0.25 from the right covers s from 0.75 to 1. Any origin other than 1
            // fills from the left, or from the bottom in the vertical case.
            return fill->origin == 1 ? RectMesh(frame, 1 - amount, 0, 1, 1)
                                     : RectMesh(frame, 0, 0, amount, 1);
        case FillMethod::Vertical:
            return fill->origin == 1 ? RectMesh(frame, 0, 0, 1, amount)
                                     : RectMesh(frame, 0, 1 - amount, 1, 1);
        case FillMethod::Radial360:
            // A full sweep would end where it began, so the plain rectangle covers it with two
            // triangles.
            if (amount >= 1) return RectMesh(frame, 0, 0, 1, 1);
            return RadialMesh(frame, amount, fill->origin, fill->clockwise);
    }
    return {};
}

namespace {

Vector2 Normalized(Vector2 v) {
    const float length = v.magnitude();
    return length > 0 ? v / length : Vector2{};
}

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Compares each point with the last one kept, so a closed path keeps its final point. Dropping
// near-repeats leaves every segment with a usable direction.
std::vector<Vector2> DistinctPoints(std::span<const Vector2> points) {
    std::vector<Vector2> distinct;
    for (Vector2 p : points) {
        if (!distinct.empty() && Vector2::Distance(distinct.back(), p) < 1e-4f) continue;
        distinct.push_back(p);
    }
    return distinct;
}

}  // namespace

Mesh MeshBuilder::ForPolyline(std::span<const Vector2> points, float width, Color color) {
    const std::vector<Vector2> path = DistinctPoints(points);
    // Written as a negation so that a NaN width is rejected too.
    if (path.size() < 2 || !(width > 0)) return {};
    const float half = width / 2;

    std::vector<Vector2> normals;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2 d = Normalized(path[i + 1] - path[i]);
        normals.push_back({-d.y, d.x});
    }

    Mesh mesh;
    for (size_t j = 0; j < path.size(); ++j) {
        Vector2 offset;
        if (j == 0) {
            offset = normals.front() * half;
        } else if (j + 1 == path.size()) {
            offset = normals.back() * half;
        } else {
            // The mitre halves the angle between the two normals, and dividing by the cosine keeps
            // the strip's edges at half the width from each segment. At a right-angle turn with
            // width 2 the offset is 1 / 0.707, about 1.41; the cap of 4 takes over once the cosine
            // falls below 0.25.
            const Vector2 mitre = Normalized(normals[j - 1] + normals[j]);
            const float cosine = Dot(mitre, normals[j]);
            // A full turn back has no mitre: keep the incoming edge's offset.
            offset =
                cosine > 1e-3f ? mitre * std::min(half / cosine, width * 2) : normals[j - 1] * half;
        }
        mesh.vertices.push_back({path[j] + offset, {}, color});
        mesh.vertices.push_back({path[j] - offset, {}, color});
    }
    for (uint32_t j = 0; j + 1 < path.size(); ++j) {
        const uint32_t a = 2 * j;
        // Point j owns vertices 2j and 2j + 1, one on each side of the path, so a segment joins
        // its own pair to the next.
        mesh.AddTriangle(a, a + 2, a + 1);
        mesh.AddTriangle(a + 1, a + 2, a + 3);
    }
    return mesh;
}

}  // namespace engine
