/*
 * Draws a list of points as one polyline, plus a triangle fan at each end when caps are wanted.
 * Paint converts the points to pixels first and builds the caps from the converted points, so line
 * and caps share one space, width and colour. An index outside the list is ignored by SetPosition
 * and read as a default vector by GetPosition.
 */
#include "platform/ui/LineRenderer.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Transform.h"
#include "platform/ui/UiPainter.h"

namespace engine::ui {

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) return;
    positions[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[size_t(index)];
}

void LineRenderer::Paint(UiPainter& painter) {
    if (positions.size() < 2) return;
    Color c = startColor;
    c.a *= painter.alpha();
    if (c.a <= 0) return;
    // World-space points skip the object's transform, and the width below is left unscaled to
    // match.
    const Affine2D m = useWorldSpace ? Affine2D{} : transform()->localToWorld();
    std::vector<Vector2> points;
    points.reserve(positions.size());
    for (const Vector3& p : positions)
        points.push_back(painter.ToPixel(m.Apply(p.xy())));
    const float scale = useWorldSpace ? 1.0f : UiPainter::WorldScale(*transform());
    // The two widths are averaged into one for the whole line: 2 and 6 at scale 1.5 give 6.
    const float width = (startWidth + endWidth) / 2 * scale;
    if (width <= 0) return;
    painter.renderer().DrawPolyline(points, width, c);
    if (numCapVertices <= 0) return;
    const int count = static_cast<int>(points.size());
    // Each cap needs the neighbouring point to know which way is outward; the last end therefore
    // passes its points in reverse order.
    DrawCap(painter, points[0], points[1], width, c);
    DrawCap(painter, points[size_t(count - 1)], points[size_t(count - 2)], width, c);
}

void LineRenderer::DrawCap(UiPainter& painter, Vector2 end, Vector2 inner, float width,
                           Color color) const {
    Vector2 out{end.x - inner.x, end.y - inner.y};
    const float length = std::sqrt(out.x * out.x + out.y * out.y);
    // Coinciding points give no direction, and normalising would divide by zero, so this end gets
    // no cap.
    if (length <= 0) return;
    out = {out.x / length, out.y / length};
    const float radius = width / 2;
    // From one side of the end, round the outside, to the other side.
    const float start = std::atan2(out.y, out.x) - std::numbers::pi_v<float> / 2;
    // The extra vertices split the half disc into one more wedge than their number: 3 vertices
    // make 4 wedges of 45 degrees.
    const int steps = numCapVertices + 1;
    std::vector<Vector2> triangles;
    triangles.reserve(size_t(steps) * 3);
    Vector2 previous{end.x + std::cos(start) * radius, end.y + std::sin(start) * radius};
    for (int i = 1; i <= steps; ++i) {
        const float angle = start + std::numbers::pi_v<float> * static_cast<float>(i) /
                                        static_cast<float>(steps);
        const Vector2 next{end.x + std::cos(angle) * radius, end.y + std::sin(angle) * radius};
        triangles.insert(triangles.end(), {end, previous, next});
        previous = next;
    }
    painter.renderer().DrawSolidTriangles(triangles, color);
}

}  // namespace engine::ui
