/*
 * Lays out a label on demand and draws it run by run. Generated keeps the last layout with the
 * inputs it was made from, and Paint and the preferred sizes read it from there. Layout works with
 * the font size in canvas units, while Paint asks for glyphs at the scaled size.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiPainter.h"

namespace engine::ui {

TextSettings Text::Settings() const {
    TextSettings s;
    s.font.family = fontStyle == FontStyle::Bold ? font + " Bold" : font;
    s.font.pixelSize = std::max(fontSize, 1);
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.shapeRightToLeft = shapeRightToLeft;
    s.direction = direction;
    return s;
}

const GeneratedText& Text::Generated() const {
    FontLibrary& fonts = UiFonts::Get();
    const TextSettings settings = Settings();
    const Rect rect = transform()->rect();
    // Inputs are compared by value, so the public fields can be assigned without marking anything
    // as changed. The returned reference shows new contents after the next layout.
    if (cachedGeneration_ == fonts.Generation() && cachedText_ == text &&
        cachedSettings_ == settings && cachedRect_ == rect) {
        return cached_;
    }
    cached_ = TextGenerator::Generate(fonts, text, settings, rect);
    cachedText_ = text;
    cachedSettings_ = settings;
    cachedRect_ = rect;
    cachedGeneration_ = fonts.Generation();
    return cached_;
}

float Text::preferredWidth() const {
    return Generated().preferredWidth;
}

float Text::preferredHeight() const {
    return Generated().preferredHeight;
}

void Text::Paint(UiPainter& painter) {
    if (text.empty()) return;
    const Color base = color * tint;
    const GeneratedText& generated = Generated();
    const float scale = UiPainter::WorldScale(*transform());
    FontKey key = Settings().font;
    // Size 14 at scale 1.5 gives 21. The raw fontSize is used here, not the minimum of 1 from
    // Settings, so size 0 draws nothing.
    key.pixelSize = int(std::lround(fontSize * scale));
    if (key.pixelSize < 1) return;
    for (const TextLineInfo& line : generated.lines) {
        for (const TextRun& run : line.runs) {
            if (run.text.empty()) continue;
            // A tag replaces the label's colour but not its alpha: with an opaque tint, 0.5 from
            // the tag and 0.5 from color give 0.25.
            Color c = run.color ? *run.color * tint * Color{1, 1, 1, color.a} : base;
            c.a *= painter.alpha();
            if (c.a <= 0) continue;
            painter.renderer().DrawText(key, run.text, painter.QuadOf(*transform(), run.rect), c);
        }
    }
}

}  // namespace engine::ui
