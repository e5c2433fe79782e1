#pragma once
// On the main camera: the visible world rectangle, and the border colliders
// placed just outside it (bullets end at the right one, stones at the
// left, top and bottom ones).
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace stone_shooter {

class CameraBorders : public engine::Component {
  public:
    float MinX() const { return minX_; }
    float MaxX() const { return maxX_; }
    float MinY() const { return minY_; }
    float MaxY() const { return maxY_; }

    engine::ObjectId _bulletBorder, _stoneBorderX, _stoneBorderTopY, _stoneBorderBotY;
    float _offset = 2;

    void Awake() override;
    void Start() override;
    // Measures the view again (the window's shape may have changed).
    void Measure();

  private:
    void Place(engine::ObjectId border, float x, float y);
    float minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

}  // namespace stone_shooter
