/*
 * Looks up its parts in Awake, then in Start hands the picture's width / height to FillScreenFit,
 * which does the fitting.
 */
#include "toolkit/scaling/AspectRatioFillView.h"

#include "platform/engine/GameObject.h"
#include "toolkit/scaling/FillScreenFit.h"

void AspectRatioFillView::Awake() {
    scaleFitter = GetComponent<engine::ui::AspectRatioFitter>();
    img = GetComponent<engine::ui::Image>();
    rt = transform();
}

void AspectRatioFillView::Start() {
    if (!img) return;
    const engine::ui::Sprite* picture = img->sprite();
    if (!picture) return;
    const engine::Vector2 size = picture->size();
    // Avoids a division by zero below.
    if (size.y <= 0) return;
    FillScreenFit::Apply(rt, scaleFitter, size.x / size.y);
}
