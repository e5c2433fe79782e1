#pragma once
// Base of the layout groups: places the active children of its object
// (those not ignoring layout) inside the rect less `padding`, aligned by
// `childAlignment`. Children are anchored at the top-left corner. Groups
// arrange their children when the interface is laid out (before drawing and
// before pointer events) or when asked through LayoutRebuilder.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/TextGenerator.h"

namespace engine {
class Transform;
}

namespace engine::ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange() = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float MinSize(int axis) const { return PreferredSize(axis); }

    std::vector<Transform*> LayoutChildren() const;

  protected:
    // Puts a child's edge at `pos` from the start (left or top) of the rect, with `size`.
    static void SetChildAlongAxis(Transform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(Transform* child, int axis, float pos);
    // Offset of a block of `used` length inside the padded rect along an axis.
    float AlignedStart(int axis, float used) const;
    float AlignmentOnAxis(int axis) const;
};

}  // namespace engine::ui
