#pragma once
// Runs the layout components: first the size fitters, children before
// parents, then the layout groups, parents before children. The renderer
// and the event system lay out the whole world each frame; call
// ForceRebuildLayoutImmediate to read a layout within the frame.
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace engine::ui {

class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(Transform* root);
    static void RebuildAll(World& world);
};

}  // namespace engine::ui
