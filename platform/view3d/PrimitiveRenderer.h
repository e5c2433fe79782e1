#pragma once
// Draws one of the unit shapes on its object in a flat colour, lit by the
// scene's lights (or unlit, for flat 2D art). Among renderers, a higher
// sortingOrder is drawn later (over the others) whatever the depth. Within
// a sorting order, ground shapes (floors, pool decks, roads: nothing is
// seen under them) are drawn first, then contact shadows, then the rest.
#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/view3d/PrimitiveMesh.h"

namespace engine {

class PrimitiveRenderer : public Component {
  public:
    PrimitiveRenderer() = default;
    explicit PrimitiveRenderer(PrimitiveType type, Color tint = Color::white())
        : shape(type), color(tint) {}

    PrimitiveType shape = PrimitiveType::Cube;
    Color color = Color::white();
    bool lit = true;
    bool ground = false;
    int sortingOrder = 0;

    // The world-space box around the drawn shape.
    Bounds bounds() const;
};

}  // namespace engine
