#pragma once
// One colour slot of the letter-block board: a picked path runs from the
// begin colour (its first block) to the end colour (its last block); the
// begin colour is also the slot's success colour.
#include "platform/engine/Math.h"

class GradientColor {
  public:
    GradientColor() = default;
    GradientColor(engine::Color begin, engine::Color end) : BeginColor(begin), Endolor(end) {}

    engine::Color BeginColor = engine::Color::white();
    engine::Color Endolor = engine::Color::white();

    // The colour of the letterIndex-th (from 1) of Count picked blocks.
    engine::Color GetPlayColor(int letterIndex, int Count) const {
        if (letterIndex <= 1) return BeginColor;
        if (letterIndex >= Count) return Endolor;
        const float t = static_cast<float>(letterIndex - 1) / static_cast<float>(Count - 1);
        return engine::Color::Lerp(BeginColor, Endolor, t);
    }
    engine::Color GetSuccessColor() const { return BeginColor; }
};
