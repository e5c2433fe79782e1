#pragma once
// The fill-screen fitting that AspectRatioFillView and AspectScaleRect share:
// the rectangle spans the full width (screen relatively wider than the
// content, or equal) or the full height, overhangs its parent by two units on
// the spanning edges, and lets the aspect fitter grow the other side past the
// screen so the content covers it without distortion.
#include "platform/engine/Transform.h"
#include "platform/ui/AspectRatioFitter.h"

class FillScreenFit {
  public:
    // Nothing for a content aspect that is not a positive number.
    static void Apply(engine::Transform* rt, engine::ui::AspectRatioFitter* fitter,
                      float contentAspect);
};
