#pragma once
// The colour tags of interface texts: `<color=#rrggbb>`, `<color="#rrggbb">`
// (also with eight digits for alpha) up to `</color>`, nested. A tag that
// does not parse, and any other tag, stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine::ui {

struct StyledText {
    std::u32string chars;                      // the text without its tags
    std::vector<std::optional<Color>> colors;  // per code point; none = the text's colour
};

class RichText {
  public:
    static StyledText Parse(std::string_view text, bool richText = true);
    // "#rrggbb" or "#rrggbbaa"; nothing for anything else.
    static std::optional<Color> ParseHexColor(std::string_view value);
};

}  // namespace engine::ui
