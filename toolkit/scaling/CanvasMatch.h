#pragma once
// Tells the canvas scaler on its object, when the object is created, to
// follow the screen's width on screens up to 0.625 wide (width / height) and
// the screen's height on wider ones. A desktop window can change its shape
// while the game runs (and has its real size only from its first frame on),
// so the choice is made again whenever the screen size changes.
#include "platform/engine/Component.h"

class CanvasMatch : public engine::Component {
  public:
    static constexpr float kWidestWidthMatch = 0.625f;

    // 0 (match the width) or 1 (match the height) for a screen size in pixels.
    static float MatchValueFor(int width, int height);

    void Awake() override;
    void LateUpdate() override;

  private:
    void Apply();

    int width_ = 0;
    int height_ = 0;
};
