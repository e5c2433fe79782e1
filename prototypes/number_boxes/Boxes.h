#pragma once
// A numbered box. In the well it falls one cell a second (or on Down/S),
// moves with Left/Right (A/D), swaps with the held box on Shift, and on
// landing clears rows and columns that add up to 10, ends the game when it
// rests too high, and asks for the next box.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace number_boxes {

class Grid;

class Boxes : public engine::Component {
  public:
    static constexpr int gridWeight = 5;
    static constexpr int gridHeight = 10;
    static constexpr float kHoldX = 7;

    int boxValues = 1;
    bool isHeld = false;
    float fall = 0;

    void Start() override;
    void Update() override;
    // True once the box has come to rest.
    bool landed() const { return landed_; }

  private:
    Grid* grid() const;
    bool TryMove(engine::Vector2 delta);
    void Land();
    void Swap();
    void SetMovingSound(bool on);

    bool landed_ = false;
};

}  // namespace number_boxes
