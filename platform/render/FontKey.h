#pragma once
// Which font a text is drawn in: a family name known to the font library
// ("Sans", "Sans Bold") and a size in pixels.
#include <string>
#include <string_view>

namespace engine {

struct FontKey {
    std::string family = "Sans";
    int pixelSize = 32;

    bool operator==(const FontKey&) const = default;
};

// Names one text in one font, for caches of measured or drawn text.
inline std::string TextCacheKey(const FontKey& font, std::string_view text) {
    std::string key = font.family;
    key += '\x1f';
    key += std::to_string(font.pixelSize);
    key += '\x1f';
    key.append(text);
    return key;
}

}  // namespace engine
