#pragma once
// A polyline through `positions`, `width` wide, in `startColor` (the line
// is drawn in one colour; `endColor` is kept for scenes that set it). With
// `useWorldSpace` the points are in world space (screen pixels for the
// interface); otherwise they are in this object's own space and the width
// scales with the object. With `numCapVertices` above zero each end gets a
// round cap (a half disc beyond the end point, made of that many extra
// vertices), which never overlaps the line, so see-through lines stay even.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/UiDrawable.h"

namespace engine::ui {

class LineRenderer : public UiDrawable {
  public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    int numCapVertices = 0;

    int positionCount() const { return int(positions.size()); }
    void SetPositionCount(int count) { positions.resize(size_t(std::max(count, 0))); }
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color c) { startColor = endColor = c; }

    void Paint(UiPainter& painter) override;

  private:
    // The round cap at `end`, away from its neighbour point `inner`.
    void DrawCap(UiPainter& painter, Vector2 end, Vector2 inner, float width, Color color) const;
};

}  // namespace engine::ui
