#pragma once
// The world's interface elements in the order they are drawn, with what
// their ancestors add: the alpha of canvas groups, clip rects of masks,
// whether the pointer may hit them. Canvases are drawn in sorting order
// (root canvases and nested canvases with their own sorting alike; ties in
// tree order), and each canvas's elements in tree order, a parent before its
// children. Lines and particles that are on no canvas come first, behind
// every canvas; graphics on no (enabled) canvas are not drawn. Inactive
// objects, disabled components and objects on the invisible layer (with all
// below them) are left out.
#include <optional>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class World;
}

namespace engine::ui {

class Graphic;
class UiDrawable;

struct UiDrawItem {
    UiDrawable* drawable = nullptr;
    Graphic* graphic = nullptr;  // when the drawable is a graphic
    float alpha = 1;             // product of the canvas groups above
    std::optional<Rect> clip;    // screen rect (y upward) from masks above
    bool paint = true;           // false for a hidden mask graphic
    bool raycastable = false;    // on a canvas with a raycaster, not blocked by a group
    int sortingOrder = 0;
};

class UiDrawList {
  public:
    static std::vector<UiDrawItem> Collect(World& world);
};

}  // namespace engine::ui
