#pragma once
// How readable the interface's texts are: the contrast ratio of relative
// luminances ((L1 + 0.05) / (L2 + 0.05), sRGB channels made linear), between
// a text's colour and what lies behind it. The world's frame is drawn twice
// with the software renderer, with its texts and with them made transparent;
// behind a text are the text-less frame's pixels where its glyphs changed the
// frame (all of its rectangle when none did). The background is taken at its
// 10th and at its 90th luminance percentile, so a stray pixel of a border or
// an icon does not decide, and the worse of the two ratios counts. Texts
// under a graphic drawn later (a popup's backdrop, an overlay) are not
// measured: only what the player can read is.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Image.h"
#include "platform/render/PixelRect.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace testing_support {

double RelativeLuminance(engine::Color colour);
double ContrastRatio(engine::Color a, engine::Color b);

struct ContrastReading {
    engine::Color text;        // as drawn: the text's colour over the background
    engine::Color background;  // the worse of the two percentiles
    double ratio = 0;
};

// A text drawn in `textColour` (its alpha as drawn) within `rect` of the frame.
std::optional<ContrastReading> MeasureContrast(const engine::Image& withText,
                                               const engine::Image& withoutText,
                                               engine::PixelRect rect, engine::Color textColour);

struct TextContrast {
    std::string path;  // the text's object, by slash path from its root
    std::string text;
    ContrastReading reading;
};

// Every visible, unhidden text of the world drawn at this size.
std::vector<TextContrast> MeasureTextContrast(engine::World& world, int width, int height,
                                              engine::Color clear = {0.08f, 0.09f, 0.12f, 1});

// "Root/Child/Object".
std::string ObjectPath(const engine::GameObject* object);
// "#rrggbb".
std::string HexColour(engine::Color colour);

}  // namespace testing_support
