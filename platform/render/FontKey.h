#pragma once
// Which font a text is drawn in: a family name known to the font library
// ("Sans", "Sans Bold") and a size in pixels.
#include <string>

namespace engine {

struct FontKey {
    std::string family = "Sans";
    int pixelSize = 32;

    bool operator==(const FontKey&) const = default;
};

}  // namespace engine
