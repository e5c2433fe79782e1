#pragma once
// The sizes an element asks layout for, along an axis (0 = width, 1 =
// height): from a LayoutElement when it sets one, else from a layout group
// on the object, else from its graphic (a text's or sprite's size), else 0.
namespace engine {
class Transform;
}

namespace engine::ui {

class LayoutUtility {
  public:
    static float GetMinSize(const Transform& t, int axis);
    static float GetPreferredSize(const Transform& t, int axis);
    static float GetFlexibleSize(const Transform& t, int axis);
    // False for inactive objects and those whose LayoutElement ignores layout.
    static bool TakesPart(const Transform& t);
};

}  // namespace engine::ui
