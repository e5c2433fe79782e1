#pragma once
// Partial drawing of an image, the way a game engine's "fill amount" works:
// only the part of the quad covered by the fill is drawn.
namespace engine {

enum class FillMethod {
    Horizontal,  // origin: 0 left, 1 right
    Vertical,    // origin: 0 bottom, 1 top
    Radial360,   // origin: 0 bottom, 1 right, 2 top, 3 left; a sweep about the centre
};

struct ImageFill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;  // 0..1; values outside are clamped
    int origin = 0;
    bool clockwise = true;  // radial sweeps only, as seen on screen
};

}  // namespace engine
