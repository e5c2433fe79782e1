// tessaly_wallpapers: writes the wallpapers "wallpaper<N>.png" into the given
// folder: the given indexes, or all of 0 .. 69 when none is given.
//   tessaly_wallpapers <output folder> [index ...]
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/FileIo.h"
#include "tools/wallpapers/PngWriter.h"
#include "tools/wallpapers/WallpaperPainter.h"
#include "tools/wallpapers/WallpaperTable.h"

namespace {

// Half the 1080 x 1920 portrait design; the game scales the picture to the screen.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

bool ParseIndex(std::string_view text, int* index) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *index);
    return ec == std::errc() && end == text.data() + text.size() && *index >= 0 &&
           *index < tools::kWallpaperCount;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tessaly_wallpapers <output folder> [index ...]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<int> indexes;
    for (int i = 2; i < argc; ++i) {
        int index = 0;
        if (!ParseIndex(argv[i], &index)) {
            std::cerr << "not a wallpaper index (0 to " << tools::kWallpaperCount - 1
                      << "): " << argv[i] << "\n";
            return 2;
        }
        indexes.push_back(index);
    }
    if (indexes.empty()) {
        for (int index = 0; index < tools::kWallpaperCount; ++index)
            indexes.push_back(index);
    }
    for (int index : indexes) {
        auto png = tools::EncodePng(tools::PaintWallpaper(index, kWidth, kHeight));
        if (png.empty()) {
            std::cerr << "cannot encode wallpaper " << index << "\n";
            return 1;
        }
        auto path = folder / ("wallpaper" + std::to_string(index) + ".png");
        if (!tools::WriteFileAtomically(path, png)) return 1;
    }
    return 0;
}
