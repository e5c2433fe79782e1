#pragma once
// One line of text as the font library lays it out and rasterises it.
#include <vector>

#include "platform/render/Image.h"

namespace engine {

// Measures of a line, in pixels. Positions are per code point (never per
// byte; the code points of a shaped cluster share its width between them):
// `offsets[i]` is the x at which code point i
// starts and `advances[i]` how far it moves the pen.
struct TextLayout {
    int width = 0;   // the pen's end: the sum of advances and kerning
    int height = 0;  // ascent plus the deepest descent of the fonts used
    int ascent = 0;  // from the top of the line to its baseline
    std::vector<int> offsets;
    std::vector<int> advances;
};

// A laid-out line with its pixels: white glyphs whose alpha is their
// coverage, for the renderer to tint. Ink may reach past the layout box
// (a "j" at the start, a mark at the end): the image's column `originX` is
// the layout's x = 0, and its row 0 is the top of the line.
struct TextLine {
    TextLayout layout;
    Image image;
    int originX = 0;
};

}  // namespace engine
