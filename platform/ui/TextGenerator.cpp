/*
 * Turns tagged text into positioned lines, coloured runs and one box per code point. Layouter
 * parses the tags, SplitLines cuts the text into segments, and PlaceLine sets each segment from
 * the top down. Segments, colours and boxes are indexed in logical order, while runs follow the
 * visual order of the drawn line; the maps in VisualLine convert between the two. All segments
 * must exist before the first is placed, because their number decides the height and so where the
 * top line goes.
 */
#include "platform/ui/TextGenerator.h"

#include <algorithm>

#include "platform/render/FontLibrary.h"
#include "platform/text/Utf8.h"
#include "platform/ui/RichText.h"

namespace engine::ui {
namespace {

// A piece of the text that becomes one line: code points [begin, end).
struct Segment {
    size_t begin;
    size_t end;
};

float LineWidth(const TextLayout& layout, size_t from, size_t to) {
    if (to <= from) return 0;
    // From the left edge of the first code point to the right edge of the last. With offsets 0,
    // 10, 20 and advances of 10, the range [1, 3) gives 20 + 10 - 10 = 20.
    return float(layout.offsets[to - 1] + layout.advances[to - 1] - layout.offsets[from]);
}

// Splits one logical line [begin, end) so that each piece fits `width`,
// breaking after spaces (or inside a word that alone is too wide).
void WrapLine(FontLibrary& fonts, const FontKey& font, const StyledText& styled, size_t begin,
              size_t end, float width, bool wrap, std::vector<Segment>& out) {
    // An empty line still yields a segment, so it takes up height like the others.
    if (!wrap || end - begin < 2) {
        out.push_back({begin, end});
        return;
    }
    const std::u32string line = styled.chars.substr(begin, end - begin);
    const TextLayout layout = fonts.Measure(font, Utf8::Encode(line));
    // The cuts below index the layout by code point. If the counts differ, the positions cannot be
    // matched and the line stays whole.
    if (layout.offsets.size() != line.size()) {
        out.push_back({begin, end});
        return;
    }
    size_t start = 0;
    while (start < line.size()) {
        size_t stop = start;
        size_t lastBreak = 0;
        // Takes as many code points as fit and remembers the last place after a space. With "ab
        // cd", 10 per code point and width 35, stop reaches 3 and lastBreak is 3, giving "ab " and
        // "cd".
        while (stop < line.size() && LineWidth(layout, start, stop + 1) <= width) {
            if (line[stop] == U' ') lastBreak = stop + 1;
            ++stop;
        }
        if (stop == line.size()) {
            out.push_back({begin + start, begin + line.size()});
            return;
        }
        // A space that is itself the first to overflow may hang over the edge: at width 25 "ab cd"
        // still breaks after its space.
        if (line[stop] == U' ') lastBreak = stop + 1;
        // With no space to break at, the word is cut at stop. At least one code point is taken
        // even if none fits, or the loop would not end.
        size_t next = lastBreak > start ? lastBreak : std::max(stop, start + 1);
        out.push_back({begin + start, begin + next});
        start = next;
    }
}

// A line drawn as it stands: every code point shows itself.
VisualLine AsGiven(const std::string& text) {
    VisualLine line;
    line.text = text;
    const size_t n = Utf8::Length(text);
    for (size_t i = 0; i < n; ++i) {
        line.logicalToVisual.push_back(int(i));
        line.visualToLogical.push_back(int(i));
    }
    return line;
}

float Align(float free, int column) {
    return column == 0 ? 0 : (column == 1 ? free / 2 : free);
}

// Lays out the pieces of one text, line by line, from the top.
class Layouter {
  public:
    Layouter(FontLibrary& fonts, const TextSettings& settings, const Rect& rect,
             std::string_view text)
        : fonts_(fonts),
          settings_(settings),
          rect_(rect),
          styled_(RichText::Parse(text, settings.richText)),
          glyphHeight_(float(fonts.Measure(settings.font, "A").height)),
          lineHeight_(glyphHeight_ * settings.lineSpacing) {}

    GeneratedText Run() {
        // Sized up front because PlaceLine writes boxes by index, not in sequence.
        out_.characters.assign(styled_.chars.size(), Rect{});
        SplitLines();
        out_.preferredHeight = lineHeight_ * float(segments_.size());
        // The alignment value divided by 3 is the row and the remainder the column, so 5 means row
        // 1, column 2. y grows upwards: three lines of 20 in a height of 100 leave 40 free, and
        // row 1 starts 20 below yMax.
        const int row = int(settings_.alignment) / 3;
        float top = rect_.yMax() - Align(rect_.height - out_.preferredHeight, row);
        for (const Segment& seg : segments_) {
            PlaceLine(seg, top);
            top -= lineHeight_;
        }
        return std::move(out_);
    }

  private:
    std::string Encode(size_t begin, size_t end) const {
        return Utf8::Encode(std::u32string_view(styled_.chars).substr(begin, end - begin));
    }

    // Cuts the text at line breaks and, when wrapping, where lines get too wide.
    void SplitLines() {
        const bool wrap = settings_.horizontalOverflow == HorizontalWrapMode::Wrap;
        size_t lineStart = 0;
        // Runs one step past the end so that the last line is closed too. Empty text therefore
        // gives one empty line, and "a\n" gives two lines.
        for (size_t i = 0; i <= styled_.chars.size(); ++i) {
            if (i < styled_.chars.size() && styled_.chars[i] != U'\n') continue;
            const std::string logical = Encode(lineStart, i);
            const std::string drawn =
                settings_.shapeRightToLeft ? Bidi::Shape(logical, settings_.direction) : logical;
            // Measured on the whole line before wrapping, and in its shaped form when shaping is
            // on, since shaping can change the width.
            out_.preferredWidth =
                std::max(out_.preferredWidth, float(fonts_.Measure(settings_.font, drawn).width));
            WrapLine(fonts_, settings_.font, styled_, lineStart, i, rect_.width, wrap, segments_);
            if (i < styled_.chars.size()) breaks_.push_back(i);
            lineStart = i + 1;
        }
    }

    std::optional<Color> ColorAt(const VisualLine& visual, const Segment& seg, size_t v) const {
        const size_t logicalIndex =
            v < visual.visualToLogical.size() ? size_t(visual.visualToLogical[v]) : v;
        // The map is relative to the segment, whereas colours are indexed over the whole text.
        const size_t index = seg.begin + logicalIndex;
        return index < styled_.colors.size() ? styled_.colors[index] : std::nullopt;
    }

    void PlaceLine(const Segment& seg, float top) {
        // Trailing spaces of a wrapped piece take no room.
        const bool wrapped = seg.end < styled_.chars.size() && styled_.chars[seg.end] != U'\n';
        size_t visibleEnd = seg.end;
        // Trimming here keeps the spaces out of the width used for alignment. The last piece of a
        // line is not trimmed.
        while (wrapped && visibleEnd > seg.begin && styled_.chars[visibleEnd - 1] == U' ') {
            --visibleEnd;
        }
        const std::string logical = Encode(seg.begin, visibleEnd);
        const VisualLine visual = settings_.shapeRightToLeft
                                      ? Bidi::ToVisualLine(logical, settings_.direction)
                                      : AsGiven(logical);
        const TextLayout layout = fonts_.Measure(settings_.font, visual.text);
        const float width = float(layout.width);
        const float left = rect_.xMin() + Align(rect_.width - width, int(settings_.alignment) % 3);
        const float bottom = top - glyphHeight_;
        // The smaller count keeps the indexing below within both the text and the layout.
        const size_t count = std::min(Utf8::Length(visual.text), layout.offsets.size());

        TextLineInfo line;
        // The line's rect takes the full line height, while runs and boxes take the glyph height
        // and hang from the top, so extra line spacing falls below the glyphs.
        line.rect = {left, top - lineHeight_, width, lineHeight_};
        const std::u32string shaped = Utf8::Decode(visual.text);
        size_t runStart = 0;
        for (size_t v = 1; v <= count; ++v) {
            // A run ends where the colour changes or at the end of the line. For colours A A B the
            // runs are [0, 2) and [2, 3); an empty line has none.
            if (v < count && ColorAt(visual, seg, v) == ColorAt(visual, seg, runStart)) continue;
            TextRun run;
            run.text = Utf8::Encode(std::u32string_view(shaped).substr(runStart, v - runStart));
            run.color = ColorAt(visual, seg, runStart);
            run.rect = {left + layout.offsets[runStart], bottom, LineWidth(layout, runStart, v),
                        glyphHeight_};
            line.runs.push_back(std::move(run));
            runStart = v;
        }
        out_.lines.push_back(std::move(line));

        for (size_t i = seg.begin; i < seg.end; ++i) {
            const size_t local = i - seg.begin;
            // The default is an empty box at the line's right end, kept by trimmed spaces and by
            // code points without a visual place.
            Rect box{left + width, bottom, 0, glyphHeight_};
            if (i < visibleEnd && local < visual.logicalToVisual.size()) {
                // A negative index would become a huge size_t and fail the check below, leaving
                // the default box.
                const size_t v = size_t(visual.logicalToVisual[local]);
                if (v < count) {
                    box.x = left + layout.offsets[v];
                    box.width = float(layout.advances[v]);
                }
            }
            out_.characters[i] = box;
        }
        // A line break lies in no segment, so the loop above misses it. It gets its box from the
        // segment that ends at it.
        for (size_t b : breaks_) {
            if (b == seg.end) out_.characters[b] = {left + width, bottom, 0, glyphHeight_};
        }
    }

    FontLibrary& fonts_;
    const TextSettings& settings_;
    const Rect rect_;
    const StyledText styled_;
    // Must stay declared before lineHeight_, which is computed from it: members are initialised in
    // order of declaration.
    const float glyphHeight_;
    const float lineHeight_;
    std::vector<Segment> segments_;
    std::vector<size_t> breaks_;  // positions of line breaks
    GeneratedText out_;
};

}  // namespace

GeneratedText TextGenerator::Generate(FontLibrary& fonts, std::string_view text,
                                      const TextSettings& settings, const Rect& rect) {
    // The Layouter holds references to fonts and settings and gives its result away in Run, so it
    // is made anew here and used once.
    return Layouter(fonts, settings, rect, text).Run();
}

}  // namespace engine::ui
