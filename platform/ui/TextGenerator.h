#pragma once
// Lays a text out in a rect: colour tags, line breaks, word wrap, right-to-
// left lines put into visual order (when asked), alignment. Sizes are in the text's local
// units, measured with the font at `fontSize` pixels, so a layout does not
// depend on the screen. Positions are in the rect's own space (y upward).
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/FontKey.h"
#include "platform/text/Bidi.h"

namespace engine {
class FontLibrary;
}

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };

struct TextSettings {
    FontKey font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;
    bool richText = true;
    // Off: each line is drawn as given, left to right (right-to-left text
    // arrives already shaped and in visual order). On: each line is shaped
    // and put into visual order here, in `direction`.
    bool shapeRightToLeft = false;
    TextDirection direction = TextDirection::Auto;
    bool operator==(const TextSettings&) const = default;
};

// A stretch of one line in one colour, in visual order.
struct TextRun {
    std::string text;            // shaped, visual order
    std::optional<Color> color;  // from a colour tag; none = the text's colour
    Rect rect;                   // the glyph box of the run
};

struct TextLineInfo {
    std::vector<TextRun> runs;
    Rect rect;  // the whole line's box
};

struct GeneratedText {
    std::vector<TextLineInfo> lines;
    // One box per code point of the text without tags (line breaks and
    // wrapped spaces included, with no width), in logical order.
    std::vector<Rect> characters;
    float preferredWidth = 0;   // the widest line, unwrapped
    float preferredHeight = 0;  // all lines, wrapped at the rect's width
};

class TextGenerator {
  public:
    static GeneratedText Generate(FontLibrary& fonts, std::string_view text,
                                  const TextSettings& settings, const Rect& rect);
};

}  // namespace engine::ui
