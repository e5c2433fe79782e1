/*
 * Turns text in reading order into drawing order with FriBidi and records where each code point
 * went. ToVisualLine decodes the text, returns it with identity maps when nothing needs
 * reordering, and otherwise cuts it at line breaks and runs a LineOrderer on each line. The
 * orderers append to one shared visual string and one VisualLine, so lines must be processed from
 * first to last and every appended code point must also get its map entries. Shape does the same
 * work and drops the maps.
 */
#include "platform/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "platform/engine/Log.h"
#include "platform/text/Utf8.h"

namespace engine {
namespace {

// Reordering only: joined letters are left to the font's shaping, which needs
// the letters themselves. Marks stay after their base letter.
constexpr FriBidiFlags kFlags = FRIBIDI_FLAGS_DEFAULT;

// Digits do not count, Arabic-Indic ones included, since they have number types of their own.
bool IsRtlType(FriBidiCharType type) {
    return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
}

FriBidiParType ParType(TextDirection direction) {
    switch (direction) {
        case TextDirection::LeftToRight:
            return FRIBIDI_PAR_LTR;
        case TextDirection::RightToLeft:
            return FRIBIDI_PAR_RTL;
        case TextDirection::Auto:
            break;
    }
    // With a neutral base FriBidi takes the direction from the first strong letter, and left to
    // right when the line has none.
    return FRIBIDI_PAR_ON;
}

// Builds the visual form of one line (no line break inside) and appends it to
// `out`; `logicalStart` is the index of the line's first code point.
class LineOrderer {
  public:
    LineOrderer(const std::u32string& logical, size_t logicalStart, size_t length,
                FriBidiParType baseDir, VisualLine& out, std::u32string& visual)
        : line_(logical.begin() + static_cast<std::ptrdiff_t>(logicalStart),
                logical.begin() + static_cast<std::ptrdiff_t>(logicalStart + length)),
          logicalStart_(logicalStart),
          baseDir_(baseDir),
          out_(out),
          visual_(visual) {}

    void Run() {
        if (line_.empty()) return;
        if (!Reorder()) {
            AppendIdentity();
            return;
        }
        AppendReordered();
    }

  private:
    bool Reorder() {
        const auto len = static_cast<FriBidiStrIndex>(line_.size());
        types_.resize(line_.size());
        std::vector<FriBidiBracketType> brackets(line_.size());
        levels_.resize(line_.size());
        fribidi_get_bidi_types(line_.data(), len, types_.data());
        fribidi_get_bracket_types(line_.data(), len, types_.data(), brackets.data());
        FriBidiParType dir = baseDir_;
        // In and out: the call replaces a neutral base with the direction it resolved, which
        // fribidi_reorder_line below needs.
        if (fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), len, &dir,
                                                levels_.data()) == 0) {
            Log::Warning("Text: bidirectional ordering failed; the line is drawn as it is");
            return false;
        }
        // line_ stays untouched so that AppendIdentity can still use it when the reordering fails.
        shaped_ = line_;
        // Mirrors brackets in right-to-left runs; no Arabic properties, so
        // no letter changes its form.
        fribidi_shape(kFlags, levels_.data(), len, nullptr, shaped_.data());
        map_.resize(line_.size());
        // Reordered together with shaped_, so that map_[v] ends as the logical index shown at
        // visual position v. For "a" followed by two Hebrew letters in a left-to-right line, 0 1 2
        // becomes 0 2 1.
        std::iota(map_.begin(), map_.end(), 0);
        return fribidi_reorder_line(kFlags, types_.data(), len, 0, dir, levels_.data(),
                                    shaped_.data(), map_.data()) != 0;
    }

    void AppendIdentity() {
        for (size_t i = 0; i < line_.size(); ++i)
            Push(line_[i], i);
    }

    void AppendReordered() {
        for (size_t v = 0; v < shaped_.size(); ++v)
            Push(shaped_[v], static_cast<size_t>(map_[v]));
    }

    // The index is taken before the push, so it is the place the code point gets. logicalToVisual
    // is written by logical index and must already have its full size.
    void Push(FriBidiChar c, size_t logicalInLine) {
        const int visualIndex = static_cast<int>(visual_.size());
        visual_.push_back(static_cast<char32_t>(c));
        out_.visualToLogical.push_back(static_cast<int>(logicalStart_ + logicalInLine));
        out_.logicalToVisual[logicalStart_ + logicalInLine] = visualIndex;
    }

    std::vector<FriBidiChar> line_;
    size_t logicalStart_;
    FriBidiParType baseDir_;
    VisualLine& out_;
    std::u32string& visual_;
    std::vector<FriBidiCharType> types_;
    std::vector<FriBidiLevel> levels_;
    std::vector<FriBidiChar> shaped_;
    std::vector<FriBidiStrIndex> map_;
};

VisualLine Identity(const std::u32string& logical) {
    VisualLine result;
    result.text = Utf8::Encode(logical);
    result.logicalToVisual.resize(logical.size());
    std::iota(result.logicalToVisual.begin(), result.logicalToVisual.end(), 0);
    result.visualToLogical = result.logicalToVisual;
    return result;
}

bool AnyRtl(const std::u32string& letters) {
    for (char32_t c : letters) {
        if (IsRtlType(fribidi_get_bidi_type(c))) return true;
    }
    return false;
}

}  // namespace

bool Bidi::IsRightToLeft(std::string_view text) {
    for (char32_t c : Utf8::Decode(text)) {
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        if (c == U'\n') return false;  // only the first line decides
        // Digits, blanks and marks are passed over, so "123" followed by a Hebrew letter gives
        // true.
        if (IsRtlType(type)) return true;
        if (type == FRIBIDI_TYPE_LTR) return false;
    }
    return false;
}

bool Bidi::HasRightToLeft(std::string_view text) {
    return AnyRtl(Utf8::Decode(text));
}

VisualLine Bidi::ToVisualLine(std::string_view logicalText, TextDirection direction) {
    const std::u32string logical = Utf8::Decode(logicalText);
    // A forced right-to-left base moves even plain Latin text ("abc!" is drawn as "!abc"), so the
    // shortcut is not taken then.
    if (direction != TextDirection::RightToLeft && !AnyRtl(logical)) {
        return Identity(logical);
    }
    VisualLine result;
    result.logicalToVisual.assign(logical.size(), 0);
    std::u32string visual;
    visual.reserve(logical.size());
    size_t start = 0;
    // The "<=" gives one last, empty round when the text ends in a line break; it appends nothing.
    while (start <= logical.size()) {
        size_t end = logical.find(U'\n', start);
        if (end == std::u32string::npos) end = logical.size();
        // A carriage return before the break stays at the end of its line.
        const bool crlf = end > start && logical[end - 1] == U'\r';
        const size_t length = end - start - (crlf ? 1 : 0);
        LineOrderer(logical, start, length, ParType(direction), result, visual).Run();
        // Copies the break characters that were kept out of the ordering. For "a\r\nb" the first
        // round has length 1 and end 2, so indices 1 and 2 are copied; the size test covers the
        // last line, which has no break.
        for (size_t i = start + length; i < end + 1 && i < logical.size(); ++i) {
            result.logicalToVisual[i] = static_cast<int>(visual.size());
            result.visualToLogical.push_back(static_cast<int>(i));
            visual.push_back(logical[i]);
        }
        start = end + 1;
    }
    result.text = Utf8::Encode(visual);
    return result;
}

std::string Bidi::Shape(std::string_view logicalText, TextDirection direction) {
    return ToVisualLine(logicalText, direction).text;
}

}  // namespace engine
