#pragma once
// A developer check of the coin-flight curve: Animate moves `moveObj` from
// where it is to `endPoint` along the curve that the coins fly (control point
// 0.6 of the way from the low corner to the middle of the two ends), sampled
// at resolution 10, in `duration` seconds. `midPoint` is not used.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class TestPath : public engine::Component {
  public:
    static constexpr int kResolution = 10;

    engine::ObjectId moveObj;
    engine::ObjectId midPoint;
    engine::ObjectId endPoint;
    float duration = 1;
    int pathCount = 0;

    void Animate();
};
