#pragma once
// Edge insets for interface rectangles. As a component it makes its own
// rectangle fill its parent and overhang it by one unit on every edge,
// before its first frame.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace Easy::Dev {

class ExpandView : public engine::Component {
  public:
    // Lower-left offset (left, bottom), upper-right offset (-right, -top):
    // positive values inset the edges from the anchors, negative ones push
    // them outward. A missing rectangle is ignored.
    static void SetRect(engine::Transform* trs, float left, float top, float right, float bottom);

    void Start() override;
};

}  // namespace Easy::Dev
