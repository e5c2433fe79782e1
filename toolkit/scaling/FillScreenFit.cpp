/*
 * Picks the side to span by comparing aspects, anchors the rectangle along it and leaves the other
 * side to the fitter.
 */
#include "toolkit/scaling/FillScreenFit.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "toolkit/views/ExpandView.h"

using engine::ui::AspectRatioFitter;

void FillScreenFit::Apply(engine::Transform* rt, AspectRatioFitter* fitter, float contentAspect) {
    // Written as a negation so that NaN is refused too.
    if (!rt || !(contentAspect > 0) || !std::isfinite(contentAspect)) return;
    const float screenAspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // Content of 1.5 on a 1920 x 1080 screen spans the width; its height of about 1280 overflows.
    const bool spanWidth = screenAspect >= contentAspect;
    rt->SetPivot({0.5f, 0.5f});
    if (spanWidth) {
        rt->SetAnchors({0, 0.5f}, {1, 0.5f});
    } else {
        rt->SetAnchors({0.5f, 0}, {0.5f, 1});
    }
    Easy::Dev::ExpandView::SetRect(rt, -2, -2, -2, -2);
    if (!fitter) return;
    fitter->SetAspectMode(spanWidth ? AspectRatioFitter::AspectMode::WidthControlsHeight
                                    : AspectRatioFitter::AspectMode::HeightControlsWidth);
    fitter->SetAspectRatio(contentAspect);
}
