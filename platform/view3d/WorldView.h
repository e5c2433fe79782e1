#pragma once
// Draws the world's 3D view through the drawing layer: every enabled camera
// by depth, each into its viewport, its visible faces flat-shaded and
// painted back to front (no depth buffer), then world texts among them.
// The interface is drawn over it.
namespace engine {

class IRenderer;
class World;

class WorldView {
  public:
    // Draws between the caller's Begin and End, for a frame of this size;
    // returns the number of faces drawn.
    static int Draw(World& world, IRenderer& renderer, int width, int height);
};

}  // namespace engine
