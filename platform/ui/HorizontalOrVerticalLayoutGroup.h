#pragma once
// Children in a row (horizontal) or a column (vertical), `spacing` apart.
// With childControlWidth/Height the group sets the children's sizes to their
// preferred sizes; with childForceExpandWidth/Height the spare room is
// shared out among them (sized children grow, others are spread out).
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void Arrange() override;
    float PreferredSize(int axis) const override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    float ChildSize(Transform* child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const {
        return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    }

    bool vertical_;
};

}  // namespace engine::ui
