/*
 * Keeps a value within its range and writes its share of that range to an image's fill, at Start
 * and on each SetValue.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"

namespace engine::ui {

void Slider::SetValue(float v) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value_ = std::clamp(v, lo, hi);
    Apply();
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    // A reversed range works too: min 10, max 0 and value 4 give -6 / -10 = 0.6. The clamp covers
    // limits changed after SetValue.
    return span == 0 ? 0.0f : std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::Apply() {
    GameObject* o = gameObject() ? world().Get(fillImage) : nullptr;
    auto* image = o ? o->GetComponent<Image>() : nullptr;
    if (!image) return;
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillAmount = normalizedValue();
}

}  // namespace engine::ui
