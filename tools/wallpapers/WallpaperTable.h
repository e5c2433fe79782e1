/*
 * Plain data that ties a wallpaper's index to its look: the position in the array is the index.
 * The painter reads the colour and mixes it toward white or black according to darkText, while the
 * command-line tool uses the count to check its arguments and to list the default set.
 */
#pragma once
// The series colour of every wallpaper and whether texts drawn on it are dark
// (the wallpaper is light) or light (the wallpaper is dark).
#include <array>
#include <cstdint>

namespace tools {

struct WallpaperSeries {
    std::uint32_t rgb;  // 0xRRGGBB
    // Set by hand rather than derived from the colour: 0x00af11 has false at 7 and true at 19.
    bool darkText;
};

// Also the array's length. Too many entries fail to compile, but too few are silently filled up
// with black and false, so change both together.
inline constexpr int kWallpaperCount = 70;

// Order matters beyond the colour, because the index also selects the motif, its seed and the file
// name. An entry inserted in the middle would move all later colours onto other layouts. Repeated
// colours are fine: 3 and 22 share 0x00a0e9, yet one gets hills and the other rings.
inline constexpr std::array<WallpaperSeries, kWallpaperCount> kWallpaperSeries{{
    {0x06b22d, true},   // 0
    {0xd70029, true},   // 1
    {0xfe5a15, true},   // 2
    {0x00a0e9, true},   // 3
    {0xe61b7b, true},   // 4
    {0xff8700, true},   // 5
    {0xba4ef3, true},   // 6
    {0x00af11, false},  // 7
    {0xfb661d, true},   // 8
    {0x007eff, true},   // 9
    {0x39adb6, true},   // 10
    {0xe80000, true},   // 11
    {0x09b00d, true},   // 12
    {0xf36772, false},  // 13
    {0xff9300, true},   // 14
    {0xe81ad2, true},   // 15
    {0x1ae8ac, false},  // 16
    {0xda0053, true},   // 17
    {0xf86639, true},   // 18
    {0x00af11, true},   // 19
    {0x10eea7, true},   // 20
    {0xd50014, true},   // 21
    {0x00a0e9, true},   // 22
    {0x09b00d, true},   // 23
    {0x5e2edf, true},   // 24
    {0xd91291, true},   // 25
    {0xff9300, true},   // 26
    {0xd8003e, true},   // 27
    {0xcc0aa7, true},   // 28
    {0x00a0e9, false},  // 29
    {0xff8700, true},   // 30
    {0xbf0000, false},  // 31
    {0x720fdc, true},   // 32
    {0xba4ef3, true},   // 33
    {0xfe9627, true},   // 34
    {0x007eff, true},   // 35
    {0xf56655, true},   // 36
    {0x007eff, true},   // 37
    {0x00bb8d, true},   // 38
    {0xff8700, true},   // 39
    {0xd70029, true},   // 40
    {0x39adb6, true},   // 41
    {0xfe9627, true},   // 42
    {0x1e65f6, true},   // 43
    {0xcf50ff, true},   // 44
    {0x04b54d, true},   // 45
    {0xda0053, true},   // 46
    {0xfe9627, true},   // 47
    {0xf913eb, true},   // 48
    {0x1decf4, false},  // 49
    {0xff9300, true},   // 50
    {0xd40000, true},   // 51
    {0xe61b7b, true},   // 52
    {0x00cf25, true},   // 53
    {0x45b5be, false},  // 54
    {0xfd5286, true},   // 55
    {0xfe5a15, true},   // 56
    {0x7c00db, true},   // 57
    {0xe61b7b, true},   // 58
    {0x0073ff, true},   // 59
    {0x1fdcda, true},   // 60
    {0xd8003e, true},   // 61
    {0xf88811, true},   // 62
    {0xd40000, true},   // 63
    {0x0d8ef2, true},   // 64
    {0x09b00d, true},   // 65
    {0xd20e9c, true},   // 66
    {0xff8700, false},  // 67
    {0xcf50ff, true},   // 68
    {0x06cec2, false},  // 69
}};

}  // namespace tools
