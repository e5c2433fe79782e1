#include "platform/ui/LineRenderer.h"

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
    const Affine2D m = useWorldSpace ? Affine2D{} : transform()->localToWorld();
    std::vector<Vector2> points;
    points.reserve(positions.size());
    for (const Vector3& p : positions)
        points.push_back(painter.ToPixel(m.Apply(p.xy())));
    const float scale = useWorldSpace ? 1.0f : UiPainter::WorldScale(*transform());
    const float width = (startWidth + endWidth) / 2 * scale;
    if (width <= 0) return;
    painter.renderer().DrawPolyline(points, width, c);
}

}  // namespace engine::ui
