#pragma once
// The edges of an interface rectangle relative to its anchors: the offset of
// the lower-left corner from the lower-left anchor and of the upper-right
// corner from the upper-right anchor. Setting one moves that corner only.
#include "platform/engine/Transform.h"

namespace Easy::Dev {

class RectOffsets {
  public:
    static engine::Vector2 GetOffsetMin(const engine::Transform* t) {
        const engine::Vector2 p = t->pivot();
        return t->anchoredPosition() - engine::Vector2::Scale(t->sizeDelta(), p);
    }
    static engine::Vector2 GetOffsetMax(const engine::Transform* t) {
        const engine::Vector2 p = t->pivot();
        return t->anchoredPosition() +
               engine::Vector2::Scale(t->sizeDelta(), engine::Vector2::one() - p);
    }
    static void SetOffsetMin(engine::Transform* t, engine::Vector2 value) {
        const engine::Vector2 p = t->pivot();
        const engine::Vector2 change = value - GetOffsetMin(t);
        t->SetSizeDelta(t->sizeDelta() - change);
        t->SetAnchoredPosition(t->anchoredPosition() +
                               engine::Vector2::Scale(change, engine::Vector2::one() - p));
    }
    static void SetOffsetMax(engine::Transform* t, engine::Vector2 value) {
        const engine::Vector2 p = t->pivot();
        const engine::Vector2 change = value - GetOffsetMax(t);
        t->SetSizeDelta(t->sizeDelta() + change);
        t->SetAnchoredPosition(t->anchoredPosition() + engine::Vector2::Scale(change, p));
    }
};

}  // namespace Easy::Dev
