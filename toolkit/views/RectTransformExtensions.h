#pragma once
// Size and corner-position helpers for interface rectangles. Corner setters
// place the rectangle so that the named corner lands on the given local
// point; size setters keep the pivot where it is.
#include "platform/engine/Transform.h"

namespace Easy::Dev {

class RectTransformExtensions {
  public:
    static void SetDefaultScale(engine::Transform* trans);
    // Pivot, lower anchor and upper anchor all set to aVec.
    static void SetPivotAndAnchors(engine::Transform* trans, engine::Vector2 aVec);

    static engine::Vector2 GetSize(const engine::Transform* trans);
    static float GetWidth(const engine::Transform* trans);
    static float GetHeight(const engine::Transform* trans);

    static void SetPositionOfPivot(engine::Transform* trans, engine::Vector2 newPos);
    static void SetLeftBottomPosition(engine::Transform* trans, engine::Vector2 newPos);
    static void SetLeftTopPosition(engine::Transform* trans, engine::Vector2 newPos);
    static void SetRightBottomPosition(engine::Transform* trans, engine::Vector2 newPos);
    static void SetRightTopPosition(engine::Transform* trans, engine::Vector2 newPos);

    static void SetSize(engine::Transform* trans, engine::Vector2 newSize);
    static void SetWidth(engine::Transform* trans, float newSize);
    static void SetHeight(engine::Transform* trans, float newSize);

  private:
    static void SetLocalXY(engine::Transform* trans, float x, float y);
};

}  // namespace Easy::Dev
