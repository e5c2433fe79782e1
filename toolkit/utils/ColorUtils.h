#pragma once
// Colour conversions and comparisons. Colours are four floats r, g, b, a in
// 0 to 1; hue, saturation and value triples are vectors (x = h, y = s, z = v),
// all three in 0 to 1.
#include <cstdint>
#include <string_view>

#include "platform/engine/Math.h"

namespace Easy::Dev::Utils {

class ColorUtils {
  public:
    // An 8-digit hexadecimal text red, green, blue, alpha ("00C7CC7F"), each
    // pair divided by 255; blanks inside a pair are allowed (" F") and
    // characters after the eighth are ignored. A text that is not of this form
    // gives opaque white and an error line in the log.
    static engine::Color ParseHtml(std::string_view str);

    static engine::Vector3 RGBToHSV(engine::Vector3 inputRGB);
    static engine::Color HSVToRGB(engine::Vector3 inputHSV);

    static engine::Color LerpColor(engine::Color c1, engine::Color c2, float t);

    // Same 8-digit hexadecimal text: every channel rounded to 0-255.
    static bool Same(engine::Color c1, engine::Color c2);
    // Same GetIntColor value in all four channels.
    static bool Same1(engine::Color c1, engine::Color c2);
    static bool SameColorValue(float v1, float v2);
    // v x 1000 truncated, times 0.255, truncated again (1 gives 255).
    static int GetIntColor(float v);

    // 0xRRGGBBAA.
    static engine::Color Convert(uint32_t color);
    // 0xRRGGBB; the top byte is ignored and alpha is 1.
    static engine::Color ConvertInt(int32_t color);

    static engine::Color Gray(engine::Color color);
    // The colour with its saturation replaced; hue and value kept, alpha 1.
    static engine::Color UpdateS(float targetS, engine::Color color);
    // c1 x b1 + c2 x b2 in every channel, alpha included.
    static engine::Color Blend(engine::Color c1, engine::Color c2, float b1, float b2);
};

}  // namespace Easy::Dev::Utils
