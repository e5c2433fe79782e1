/*
 * Chooses readable colours by measured contrast. Linear feeds Luminance, which feeds
 * ContrastRatio; TextOn and WithContrast decide by that ratio, and PaletteOf builds a wallpaper's
 * set from them and the fixed palette.
 */
#include "toolkit/views/Style.h"

#include <algorithm>
#include <cmath>

namespace style {
namespace {

float Linear(float channel) {
    return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

engine::Color Scaled(engine::Color c, float factor) {
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

engine::Color Toward(engine::Color c, engine::Color target, float t) {
    return {c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t, c.b + (target.b - c.b) * t,
            c.a};
}

}  // namespace

float Luminance(engine::Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color TextOn(engine::Color background) {
    if (background.a < 1) return palette::kWhite;
    return ContrastRatio(palette::kInk, background) > ContrastRatio(palette::kWhite, background)
               ? palette::kInk
               : palette::kWhite;
}

engine::Color WithContrast(engine::Color c, engine::Color against, float ratio) {
    // Near a luminance of 0.18 black and white contrast equally, about 4.6, so the default 4.5 can
    // be reached in the chosen direction.
    const bool darken = Luminance(against) > 0.18f;
    // The step limit ends the loop for a ratio that cannot be reached; the last colour is then
    // returned.
    for (int step = 0; step < 40 && ContrastRatio(c, against) < ratio; ++step)
        c = darken ? Scaled(c, 0.93f) : Toward(c, engine::Color::white(), 0.1f);
    return c;
}

SeriesPalette PaletteOf(engine::Color series, bool darkText) {
    SeriesPalette p;
    // Made opaque first, because WithContrast passes alpha through to the button colour.
    p.series = {series.r, series.g, series.b, 1};
    p.button = WithContrast(p.series, palette::kWhite);
    p.text = darkText ? palette::kInk : palette::kWhite;
    p.panel = darkText ? Rgb(0xffffff, 0.85f) : palette::kShade;
    p.onPanel = darkText ? palette::kInk : palette::kWhite;
    return p;
}

}  // namespace style
