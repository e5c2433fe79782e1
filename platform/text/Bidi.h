#pragma once
// Right-to-left text (Arabic, Persian, Urdu, Hebrew) for a renderer that draws
// from left to right: brackets are mirrored and each line is put into visual
// order by the Unicode bidirectional algorithm; a mark stays after the letter
// it sits on. The letters keep their code points: the font library joins
// Arabic-script letters when it shapes each right-to-left run. Text with no
// right-to-left letter comes back unchanged unless a right-to-left direction
// is forced.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextDirection {
    Auto,         // each line takes the direction of its first strong letter
    LeftToRight,  // every line is a left-to-right paragraph
    RightToLeft,  // every line is a right-to-left paragraph
};

// A text ready for drawing. Indices count code points; line breaks ("\n") keep
// their place, and every line is ordered on its own.
struct VisualLine {
    std::string text;  // shaped, in visual (left-to-right drawing) order
    // For each code point of the logical text, the code point of `text` that
    // shows it.
    std::vector<int> logicalToVisual;
    // For each code point of `text`, the logical code point that it shows.
    std::vector<int> visualToLogical;
};

class Bidi {
  public:
    // True when the text's first strong letter is written right to left, that
    // is when a paragraph of this text runs from right to left.
    static bool IsRightToLeft(std::string_view text);
    // True when the text holds any right-to-left letter.
    static bool HasRightToLeft(std::string_view text);

    static VisualLine ToVisualLine(std::string_view logicalText,
                                   TextDirection direction = TextDirection::Auto);
    // The visual-order text alone.
    static std::string Shape(std::string_view logicalText,
                             TextDirection direction = TextDirection::Auto);
};

}  // namespace engine
