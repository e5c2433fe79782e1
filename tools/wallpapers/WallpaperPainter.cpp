/*
 * Paints a wallpaper pixel by pixel from two things derived from its index: a Palette, made from
 * the series colour, and a Motif, a function giving shape coverage at a pixel. Dice supplies the
 * motif's random layout from a seed based on the index, so nothing depends on time or global
 * state. PaintWallpaper sets both up once, then layers gradient, motif, glow and corner darkening
 * in that order, and dithers the result to bytes.
 */
#include "tools/wallpapers/WallpaperPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "tools/wallpapers/WallpaperTable.h"

namespace tools {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb FromHex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// Undoes the sRGB transfer curve, because the luminance weights apply to linear light: 0.5 becomes
// about 0.21.
double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of an sRGB colour (0 black, 1 white).
double Luminance(Rgb c) {
    return 0.2126 * ToLinear(c.r) + 0.7152 * ToLinear(c.g) + 0.0722 * ToLinear(c.b);
}

// Mixes toward `target` from `start` until the luminance test passes.
Rgb MixUntil(Rgb colour, Rgb target, double start, const std::function<bool(double)>& ok) {
    double t = start;
    Rgb mixed = Mix(colour, target, t);
    // Ends at t = 1 at the latest, where the colour is the target itself. For 0xe80000 toward
    // white, 0.82 gives a luminance of about 0.71, short of 0.72, so one step to 0.84 settles it.
    while (!ok(Luminance(mixed)) && t < 1.0) {
        t = std::min(1.0, t + 0.02);
        mixed = Mix(colour, target, t);
    }
    return mixed;
}

// Eases from 0 at edge0 to 1 at edge1, flat at both ends. The edges must differ, or the division
// fails.
double SmoothStep(double edge0, double edge1, double x) {
    double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Small deterministic generator for the motif layout (splitmix64).
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
    double Uniform(double lo, double hi) {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 53 bits fit a double exactly; divided by 2^53 they give a fraction from 0 up to
        // but not including 1.
        return lo + (hi - lo) * static_cast<double>(z >> 11) / 9007199254740992.0;
    }

  private:
    std::uint64_t state_;
};

struct Palette {
    Rgb top, bottom;  // background gradient
    Rgb shape;        // motif colour
    Rgb glow;         // soft light near the top
    double shapeAlpha;
    double vignette;  // darkening at the corners
};

// The luminance limits apply to the two gradient ends. Shape and glow are not tested, but are
// mixed in at about a fifth strength or less.
Palette MakePalette(const WallpaperSeries& series) {
    const Rgb colour = FromHex(series.rgb);
    const Rgb white{1, 1, 1};
    const Rgb black{0, 0, 0};
    Palette p;
    if (series.darkText) {
        p.top = MixUntil(colour, white, 0.82, [](double l) { return l >= 0.72; });
        p.bottom = MixUntil(colour, white, 0.62, [](double l) { return l >= 0.55; });
        p.shape = Mix(colour, white, 0.30);
        p.glow = white;
        p.shapeAlpha = 0.20;
        p.vignette = 0.06;
    } else {
        p.top = MixUntil(colour, black, 0.45, [](double l) { return l <= 0.10; });
        p.bottom = MixUntil(colour, black, 0.72, [](double l) { return l <= 0.04; });
        p.shape = Mix(colour, black, 0.15);
        p.glow = Mix(colour, white, 0.15);
        p.shapeAlpha = 0.22;
        p.vignette = 0.30;
    }
    return p;
}

// A motif gives the coverage (0..1) of its shapes at a pixel.
using Motif = std::function<double(double x, double y)>;

Motif Bubbles(Dice& dice, int w, int h) {
    struct Circle {
        double x, y, r, a;
    };
    std::vector<Circle> circles;
    for (int i = 0; i < 10; ++i) {
        // Centres may fall slightly outside the picture, so some circles are cut by its edge.
        // Braced initialisers run left to right, which fixes the order of the draws.
        circles.push_back({dice.Uniform(-0.1, 1.1) * w, dice.Uniform(-0.05, 1.05) * h,
                           dice.Uniform(40, 230), dice.Uniform(0.35, 1.0)});
    }
    return [circles](double x, double y) {
        double cover = 0;
        for (const auto& c : circles) {
            double d = std::hypot(x - c.x, y - c.y);
            double inside = 1.0 - SmoothStep(c.r * 0.82, c.r, d);
            // Covers a share of what is still free, so overlaps never exceed 1: 0.5 over 0.5 gives
            // 0.75.
            cover = cover + (1 - cover) * inside * c.a;
        }
        return cover;
    };
}

Motif Stripes(Dice& dice, int, int) {
    double angle = dice.Uniform(20, 40) * (dice.Uniform(0, 1) < 0.5 ? -1 : 1) * kPi / 180;
    double period = dice.Uniform(120, 200);
    double phase = dice.Uniform(0, period);
    // Unit normal of the stripes; they lean 20 to 40 degrees from the vertical, to either side.
    double nx = std::cos(angle), ny = std::sin(angle);
    return [=](double x, double y) {
        double s = (x * nx + y * ny + phase) / period;
        double wave = 0.5 + 0.5 * std::sin(2 * kPi * s);
        return SmoothStep(0.45, 0.65, wave);
    };
}

Motif Rings(Dice& dice, int w, int h) {
    double cx = dice.Uniform(0, 1) < 0.5 ? dice.Uniform(-0.2, 0.2) * w : dice.Uniform(0.8, 1.2) * w;
    double cy = dice.Uniform(0.1, 0.9) * h;
    double spacing = dice.Uniform(70, 110);
    return [=](double x, double y) {
        double d = std::hypot(x - cx, y - cy) / spacing;
        double f = d - std::floor(d);
        // Within one spacing the ring rises until 0.12, is full until 0.38 and gone at 0.5,
        // leaving the other half empty. The next line fades rings to 40 percent at 1400 pixels
        // from the centre.
        double ring = SmoothStep(0.0, 0.12, f) * (1 - SmoothStep(0.38, 0.5, f));
        return ring * (1 - SmoothStep(0, 1400, d * spacing) * 0.6);
    };
}

Motif Hills(Dice& dice, int w, int h) {
    struct Wave {
        double base, amp, length, phase;
    };
    std::vector<Wave> waves;
    for (int i = 0; i < 4; ++i) {
        waves.push_back({h * (0.45 + 0.15 * i) + dice.Uniform(-30, 30), dice.Uniform(20, 55),
                         dice.Uniform(300, 640), dice.Uniform(0, 2 * kPi)});
    }
    return [waves](double x, double y) {
        double cover = 0;
        for (const auto& wv : waves) {
            double edge = wv.base + wv.amp * std::sin(2 * kPi * x / wv.length + wv.phase);
            // y grows downward, so everything beneath the wave line is covered, with a 3-pixel
            // soft edge. Each further hill takes 45 percent of the rest: 0.45, then about 0.70, so
            // the lower ones look denser.
            double below = SmoothStep(edge - 1.5, edge + 1.5, y);
            cover = cover + (1 - cover) * below * 0.45;
        }
        return cover;
    };
}

Motif Diamonds(Dice& dice, int, int) {
    double size = dice.Uniform(60, 100);
    std::uint32_t salt = static_cast<std::uint32_t>(dice.Uniform(1, 1 << 20));
    return [=](double x, double y) {
        // Rotate by 45 degrees: squares of the rotated grid are diamonds.
        double u = (x + y) / (size * std::sqrt(2.0));
        double v = (x - y) / (size * std::sqrt(2.0));
        double fu = u - std::floor(u), fv = v - std::floor(v);
        // Hashes the cell's position so that all its pixels share one weight. The floor matters: v
        // is negative where y > x, and a plain cast would merge cells -1 and 0.
        auto cell = static_cast<std::uint32_t>(static_cast<int>(std::floor(u)) * 73856093 ^
                                               static_cast<int>(std::floor(v)) * 19349663 ^ salt);
        cell = (cell ^ (cell >> 13)) * 0x5bd1e995u;
        double weight = ((cell >> 8) % 100) / 100.0;
        // Distance to the nearest cell side, from 0 to 0.5; the step below leaves a gap along the
        // sides. Weights under 0.55 leave a cell empty.
        double inset = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
        return SmoothStep(0.05, 0.09, inset) * (weight < 0.55 ? 0.0 : weight);
    };
}

// Neighbouring indexes get different motifs, and the seed varies the layout between those of the
// same kind. The returned functions hold copies, since dice and the locals end with the call.
Motif MakeMotif(int index, int w, int h) {
    Dice dice(static_cast<std::uint64_t>(index) + 1);
    switch (index % 5) {
        case 0:
            return Bubbles(dice, w, h);
        case 1:
            return Stripes(dice, w, h);
        case 2:
            return Rings(dice, w, h);
        case 3:
            return Hills(dice, w, h);
        default:
            return Diamonds(dice, w, h);
    }
}

// Rounds up or down by the dither: 100.25 becomes 101 at 4 of the 16 thresholds and 100 at the
// others, so the average is kept and gradients show less banding.
std::uint8_t ToByte(double c, double dither) {
    return static_cast<std::uint8_t>(std::clamp(std::floor(c * 255.0 + dither), 0.0, 255.0));
}

constexpr std::array<int, 16> kBayer4{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

}  // namespace

RgbImage PaintWallpaper(int index, int width, int height) {
    // An index past the table reuses its colours but not its layout: 70 has the colours of 0 with
    // another seed.
    const auto& series =
        kWallpaperSeries[static_cast<std::size_t>(index) % kWallpaperSeries.size()];
    const Palette p = MakePalette(series);
    const Motif motif = MakeMotif(index, width, height);

    RgbImage image{width, height,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    std::size_t out = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double fx = static_cast<double>(x) / width, fy = static_cast<double>(y) / height;
            Rgb c = Mix(p.top, p.bottom, std::clamp(0.85 * fy + 0.15 * fx, 0.0, 1.0));
            c = Mix(c, p.shape, p.shapeAlpha * motif(x, y));
            // Centred at 12 percent of the height and gone at distance 0.55; fractions of the size
            // keep it in place at any resolution.
            double glow = 1 - SmoothStep(0, 0.55, std::hypot(fx - 0.5, (fy - 0.12) * 0.6));
            c = Mix(c, p.glow, 0.18 * glow);
            // About 0.854 at the exact corners, just past the upper edge, so they get the full
            // vignette.
            double corner = SmoothStep(0.45, 0.85, std::hypot(fx - 0.5, (fy - 0.5) * 0.7) * 1.4);
            c = Mix(c, Rgb{0, 0, 0}, p.vignette * corner);
            double dither = (kBayer4[(y % 4) * 4 + x % 4] + 0.5) / 16.0;
            image.pixels[out++] = ToByte(c.r, dither);
            image.pixels[out++] = ToByte(c.g, dither);
            image.pixels[out++] = ToByte(c.b, dither);
        }
    }
    return image;
}

}  // namespace tools
