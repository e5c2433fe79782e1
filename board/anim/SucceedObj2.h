#pragma once
// A filler: closes the small hole at the inner corner of a two-by-two square
// of one found word (corner codes 1 up-left, 2 up-right, 3 down-left,
// 4 down-right). Only the picture and the rectangle of the bridge are used.
#include "board/anim/SucceedObj.h"

class SucceedObj2 : public SucceedObj {
  public:
    static constexpr engine::Vector2 MydefaultSize{33.1f, 33.1f};

    void Revert() override;
    void SetSucceedObjState2(int type, engine::Color imageColor, bool showFadeAnim);
};
