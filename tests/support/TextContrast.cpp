/*
 * Measures how readable a world's texts are by rendering the frame twice, once as it is and once
 * with the shown texts transparent. Pixels that differ mark the glyphs, and the second picture
 * holds the background behind them. MeasureTextContrast chooses the texts and runs both renders,
 * and MeasureContrast reduces each text's rectangle to its worst ratio. The texts' alpha is
 * changed in the live world between the renders and put back afterwards.
 */
#include "support/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiRenderer.h"

namespace testing_support {
namespace {

// Undoes the sRGB curve, because the luminance weights apply to linear light: 0.5 becomes about
// 0.214.
double Linear(float channel) {
    const double c = std::clamp(double(channel), 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

engine::Color ColourOf(engine::Rgba8 p) {
    return {p.r / 255.f, p.g / 255.f, p.b / 255.f, 1};
}

// Blends by the top colour's alpha and returns an opaque colour; white at alpha 0.5 over black
// gives 0.5 in each channel.
engine::Color Over(engine::Color top, engine::Color below) {
    const float a = std::clamp(top.a, 0.f, 1.f);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}

// The rectangle in frame pixels (y downward) of an interface-space rect.
engine::PixelRect ToPixels(engine::Rect r, int height) {
    // Edges round outward so that partly covered pixels are included. With height 600, y from
    // 100.2 to 150.5 becomes rows 449 up to 500, a height of 51.
    const int left = int(std::floor(r.xMin()));
    const int right = int(std::ceil(r.xMax()));
    const int top = int(std::floor(height - r.yMax()));
    const int bottom = int(std::ceil(height - r.yMin()));
    return {left, top, right - left, bottom - top};
}

engine::Rect WorldRect(const engine::Transform* transform) {
    engine::Vector2 corners[4];
    transform->GetWorldCorners(corners);
    // All four corners are used, so a rotated or mirrored transform still gives an upright box
    // around it.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const engine::Vector2& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

engine::Rect Clipped(engine::Rect r, const std::optional<engine::Rect>& clip) {
    if (!clip) return r;
    const float xMin = std::max(r.xMin(), clip->xMin()), xMax = std::min(r.xMax(), clip->xMax());
    const float yMin = std::max(r.yMin(), clip->yMin()), yMax = std::min(r.yMax(), clip->yMax());
    // Rectangles that do not overlap give a size of zero, never a negative one;
    // MeasureTextContrast drops texts with such an area.
    return {xMin, yMin, std::max(0.f, xMax - xMin), std::max(0.f, yMax - yMin)};
}

// The colour a graphic is drawn with: its own colour times its tint, with the alpha lowered
// further by its groups.
engine::Color Drawn(const engine::ui::Graphic& graphic, float groupAlpha) {
    engine::Color c = graphic.color * graphic.tint;
    c.a *= groupAlpha;
    return c;
}

// A graphic at least this opaque, drawn after a text over its centre, hides it.
constexpr float kCoverAlpha = 0.3f;
// A text fainter than this is fading, not shown.
constexpr float kShownAlpha = 0.05f;

engine::Image Render(engine::World& world, engine::ui::UiRenderer& ui,
                     engine::SoftwareRenderer& renderer, int width, int height,
                     engine::Color clear) {
    ui.RenderFrame(world, width, height, clear);
    return renderer.Frame();
}

}  // namespace

double RelativeLuminance(engine::Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// The WCAG contrast ratio, from 1 for equal luminance to 21 for black and white: (1 + 0.05) / (0 +
// 0.05). The order of the arguments does not matter.
double ContrastRatio(engine::Color a, engine::Color b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Both pictures must have the same size, since the rectangle is clipped to withoutText only.
// textColour still carries its alpha and is blended here. Gives nothing when the rectangle lies
// outside the picture.
std::optional<ContrastReading> MeasureContrast(const engine::Image& withText,
                                               const engine::Image& withoutText,
                                               engine::PixelRect rect, engine::Color textColour) {
    rect = rect.Intersect({0, 0, withoutText.Width(), withoutText.Height()});
    if (rect.Empty()) return std::nullopt;
    std::vector<engine::Rgba8> glyphs, all;
    for (int y = rect.y; y < rect.Bottom(); ++y) {
        for (int x = rect.x; x < rect.Right(); ++x) {
            const engine::Rgba8 behind = withoutText.At(x, y);
            all.push_back(behind);
            // A pixel that the text changed belongs to a glyph; what counts is the colour behind
            // it.
            if (!(withText.At(x, y) == behind)) glyphs.push_back(behind);
        }
    }
    // Text in exactly the colour of its background changes no pixel. The whole rectangle is then
    // used, so such a text still gets a reading, with a low ratio, instead of being skipped.
    std::vector<engine::Rgba8>& behind = glyphs.empty() ? all : glyphs;
    std::vector<std::pair<double, engine::Color>> ranked;
    ranked.reserve(behind.size());
    for (const engine::Rgba8 p : behind)
        ranked.emplace_back(RelativeLuminance(ColourOf(p)), ColourOf(p));
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Picks the entry at fraction q of the luminance order, rounded to the nearest index. With 11
    // entries, 0.1 gives index 1 and 0.9 gives index 9; a single entry serves for both.
    const auto at = [&](double q) {
        return ranked[std::min(ranked.size() - 1, size_t(q * double(ranked.size() - 1) + 0.5))]
            .second;
    };
    std::optional<ContrastReading> worst;
    // Text can fail against either the dark or the light parts of a mixed background, so both ends
    // are tried and the lower ratio wins. Taking 10% and 90% instead of the extremes keeps a few
    // stray pixels from deciding the result.
    for (const engine::Color background : {at(0.1), at(0.9)}) {
        const engine::Color text = Over(textColour, background);
        const double ratio = ContrastRatio(text, background);
        if (!worst || ratio < worst->ratio) worst = ContrastReading{text, background, ratio};
    }
    return worst;
}

std::vector<TextContrast> MeasureTextContrast(engine::World& world, int width, int height,
                                              engine::Color clear) {
    engine::SoftwareRenderer renderer(engine::ui::UiFonts::Get());
    engine::ui::UiRenderer ui(renderer);
    const engine::Image withText = Render(world, ui, renderer, width, height, clear);

    const std::vector<engine::ui::UiDrawItem> items = engine::ui::UiDrawList::Collect(world);
    struct Shown {
        engine::ui::Text* text;
        engine::Color colour;
        engine::PixelRect rect;
    };
    std::vector<Shown> shown;
    for (size_t i = 0; i < items.size(); ++i) {
        auto* text = dynamic_cast<engine::ui::Text*>(items[i].graphic);
        if (!text || !items[i].paint || text->text.empty()) continue;
        // Taken before any alpha is set to zero below, so it is the colour that the first picture
        // shows.
        const engine::Color colour = Drawn(*text, items[i].alpha);
        if (colour.a < kShownAlpha) continue;
        const engine::Rect area = Clipped(WorldRect(text->transform()), items[i].clip);
        const engine::PixelRect rect = ToPixels(area, height).Intersect({0, 0, width, height});
        if (area.width <= 0 || area.height <= 0 || rect.Empty()) continue;
        const engine::Vector2 centre = area.center();
        bool covered = false;
        // Later items are drawn on top, so only those after the text can hide it. The test looks
        // at the text's centre alone: a cover over one end does not count.
        for (size_t j = i + 1; j < items.size() && !covered; ++j) {
            const engine::ui::Graphic* over = items[j].graphic;
            // Another text is not a cover, as its glyphs leave most of its rectangle open.
            if (!over || !items[j].paint || dynamic_cast<const engine::ui::Text*>(over)) continue;
            if (Drawn(*over, items[j].alpha).a < kCoverAlpha) continue;
            covered = Clipped(WorldRect(over->transform()), items[j].clip).Contains(centre);
        }
        if (!covered) shown.push_back({text, colour, rect});
    }

    // All shown texts are hidden together, so one extra render serves for all of them, and no
    // shown text counts as background for another.
    std::vector<float> alphas;
    for (const Shown& s : shown) {
        alphas.push_back(s.text->color.a);
        s.text->color.a = 0;
    }
    const engine::Image withoutText = Render(world, ui, renderer, width, height, clear);
    // Restores by index, so alphas must stay in the same order as shown.
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i].text->color.a = alphas[i];

    std::vector<TextContrast> out;
    for (const Shown& s : shown) {
        if (auto reading = MeasureContrast(withText, withoutText, s.rect, s.colour))
            out.push_back({ObjectPath(s.text->gameObject()), s.text->text, *reading});
    }
    return out;
}

// Climbs from the object to its root and puts each name in front, giving for example
// Canvas/Panel/Label. A null object gives an empty path.
std::string ObjectPath(const engine::GameObject* object) {
    std::string path;
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

std::string HexColour(engine::Color c) {
    // Clamping keeps each channel to two hex digits; 0.5 becomes 127.5, rounds to 128 and prints
    // as 80.
    const auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    // Room for the hash sign, six digits and the closing null.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buffer;
}

}  // namespace testing_support
