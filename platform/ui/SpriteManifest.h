#pragma once
// The list of the interface's built sprites ("ui/sprites.txt" in the content
// folder): one line per sprite, "<name> <width> <height> <left> <bottom>
// <right> <top>", the picture's size in pixels and its nine-slice borders
// (all zero for a picture that is only ever stretched whole). Blank lines
// and lines starting with '#' are skipped; a malformed line is reported and
// skipped.
#include <map>
#include <string>
#include <string_view>

#include "platform/render/NineSlice.h"

namespace engine::ui {

struct SpriteManifestEntry {
    int width = 0;
    int height = 0;
    SliceBorder border;
};

class SpriteManifest {
  public:
    // The resource path every listed sprite lives under ("ui/<name>").
    static constexpr std::string_view kFolder = "ui/";
    static constexpr std::string_view kPath = "ui/sprites.txt";

    static std::map<std::string, SpriteManifestEntry> Parse(std::string_view text);
    // The entry of a sprite by resource path ("ui/button"), read from the
    // content folder once (until the next world reset); null when unlisted.
    static const SpriteManifestEntry* Find(std::string_view resourcePath);
};

}  // namespace engine::ui
