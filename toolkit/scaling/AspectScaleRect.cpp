/*
 * Measures its rectangle in Start and passes that aspect to FillScreenFit. The measuring must come
 * first, because the fit changes the very rectangle being measured.
 */
#include "toolkit/scaling/AspectScaleRect.h"

#include "platform/engine/GameObject.h"
#include "toolkit/scaling/FillScreenFit.h"
#include "toolkit/views/RectTransformExtensions.h"

void AspectScaleRect::Awake() {
    scaleFitter = GetComponent<engine::ui::AspectRatioFitter>();
    rt = transform();
}

void AspectScaleRect::Start() {
    using Easy::Dev::RectTransformExtensions;
    const float height = RectTransformExtensions::GetHeight(rt);
    if (height <= 0) return;
    FillScreenFit::Apply(rt, scaleFitter, RectTransformExtensions::GetWidth(rt) / height);
}
