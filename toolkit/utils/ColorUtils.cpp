/*
 * Converts colours between hexadecimal text, packed integers, float channels and
 * hue-saturation-value triples, and compares or mixes them. The functions keep no state. UpdateS
 * runs a colour through RGBToHSV and back through HSVToRGB, so a change to either conversion shows
 * there too. The two comparisons reduce channels to integers differently: Same rounds through
 * Byte, while Same1 truncates through GetIntColor.
 */
#include "toolkit/utils/ColorUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "platform/engine/Log.h"

namespace Easy::Dev::Utils {
namespace {

using engine::Color;
using engine::Vector3;

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// One two-character pair: one or two hexadecimal digits with blanks around.
std::optional<float> ParsePair(std::string_view pair) {
    while (!pair.empty() && IsBlank(pair.front()))
        pair.remove_prefix(1);
    while (!pair.empty() && IsBlank(pair.back()))
        pair.remove_suffix(1);
    // A pair of blanks alone is refused, while a single digit counts as its own value: " F" is 15,
    // giving 15/255 or about 0.059.
    if (pair.empty()) return std::nullopt;
    int value = 0;
    for (char c : pair) {
        const auto digit = HexDigit(c);
        if (!digit) return std::nullopt;
        value = value * 16 + *digit;
    }
    return static_cast<float>(value) / 255.0f;
}

int Byte(float channel) {
    // NaN becomes 0 first, because lround has no defined result for it.
    const float clamped = std::isnan(channel) ? 0.0f : engine::Mathf::Clamp01(channel);
    return static_cast<int>(std::lround(clamped * 255.0f));
}

}  // namespace

Color ColorUtils::ParseHtml(std::string_view str) {
    float channels[4] = {};
    // The length is checked up front because substr throws when its start lies past the end of the
    // text.
    bool valid = str.size() >= 8;
    for (int i = 0; valid && i < 4; ++i) {
        const auto channel = ParsePair(str.substr(static_cast<size_t>(i) * 2, 2));
        valid = channel.has_value();
        if (valid) channels[i] = *channel;
    }
    if (!valid) {
        engine::Log::Error("ColorUtils: not an RRGGBBAA colour: \"" + std::string(str) + "\"");
        return Color::white();
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Vector3 ColorUtils::RGBToHSV(Vector3 rgb) {
    const float r = rgb.x, g = rgb.y, b = rgb.z;
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float delta = max - min;
    // Equal channels have no hue; returning here also keeps delta from being a zero divisor below.
    if (delta == 0) return {0, 0, max};
    float hue;
    if (r == max) {
        // The quotient lies between -1 and 1 and is negative when blue exceeds green. For (1, 0,
        // 0.5) it is -0.5, which becomes -0.083 after the division by 6 and 0.917 after the wrap
        // below.
        hue = std::fmod((g - b) / delta, 6.0f);
    } else if (g == max) {
        hue = (b - r) / delta + 2;
    } else {
        hue = (r - g) / delta + 4;
    }
    hue /= 6;
    if (hue < 0) hue += 1;
    if (hue > 1) hue -= 1;
    // With a nonzero delta, max can be 0 when another channel is negative; the test avoids
    // dividing by it.
    const float saturation = max == 0 ? 0 : delta / max;
    return {hue, saturation, max};
}

Color ColorUtils::HSVToRGB(Vector3 hsv) {
    const float s = hsv.y, v = hsv.z;
    if (s == 0) return {v, v, v, 1};
    float h = hsv.x * 6;
    // Hue 1 is the same red as hue 0, so it wraps to the first sector. The negated comparison
    // catches NaN as well as negative hues, which keeps the integer cast below defined.
    if (h >= 6 || !(h >= 0)) h = 0;
    // i picks one of six hue sectors and f is the position inside it. Hue 0.5 with s and v at 1
    // gives h = 3, i = 3, f = 0, p = 0 and q = 1, so case 3 returns cyan (0, 1, 1).
    const int i = static_cast<int>(std::floor(h));
    const float f = h - static_cast<float>(i);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

Color ColorUtils::LerpColor(Color c1, Color c2, float t) {
    // Clamping t means values outside 0 to 1 stop at c1 or c2 instead of extrapolating.
    return Color::Lerp(c1, c2, engine::Mathf::Clamp01(t));
}

bool ColorUtils::Same(Color c1, Color c2) {
    return Byte(c1.r) == Byte(c2.r) && Byte(c1.g) == Byte(c2.g) && Byte(c1.b) == Byte(c2.b) &&
           Byte(c1.a) == Byte(c2.a);
}

bool ColorUtils::Same1(Color c1, Color c2) {
    return SameColorValue(c1.r, c2.r) && SameColorValue(c1.g, c2.g) && SameColorValue(c1.b, c2.b) &&
           SameColorValue(c1.a, c2.a);
}

bool ColorUtils::SameColorValue(float v1, float v2) {
    return GetIntColor(v1) == GetIntColor(v2);
}

int ColorUtils::GetIntColor(float v) {
    // Values far outside 0-1 are held to the int range instead of overflowing.
    const double scaled = std::isnan(v) ? 0.0 : static_cast<double>(v * 1000.0f);
    // The limits are compared as doubles because a float cannot hold INT_MAX exactly, and casting
    // an out-of-range value to int is undefined.
    const double limited =
        std::clamp(scaled, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    const int thousandths = static_cast<int>(limited);
    // For 0.5 this is 500 x 0.255 = 127.5, cut to 127, where Byte rounds the same channel to 128.
    return static_cast<int>(thousandths * 0.255);
}

Color ColorUtils::Convert(uint32_t color) {
    return {static_cast<float>((color >> 24) & 0xFF) / 255.0f,
            static_cast<float>((color >> 16) & 0xFF) / 255.0f,
            static_cast<float>((color >> 8) & 0xFF) / 255.0f,
            static_cast<float>(color & 0xFF) / 255.0f};
}

Color ColorUtils::ConvertInt(int32_t color) {
    // Going through unsigned makes the right shifts bring in zeros for negative inputs too.
    const auto bits = static_cast<uint32_t>(color);
    return {static_cast<float>((bits >> 16) & 0xFF) / 255.0f,
            static_cast<float>((bits >> 8) & 0xFF) / 255.0f,
            static_cast<float>(bits & 0xFF) / 255.0f, 1.0f};
}

Color ColorUtils::Gray(Color color) {
    // A plain average with equal weights, not a perceived brightness; alpha is kept.
    const float mean = (color.r + color.g + color.b) / 3;
    return {mean, mean, mean, color.a};
}

Color ColorUtils::UpdateS(float targetS, Color color) {
    Vector3 hsv = RGBToHSV({color.r, color.g, color.b});
    // A grey comes back from RGBToHSV with hue 0, so raising its saturation tints it red: grey 0.5
    // with targetS 1 gives (0.5, 0, 0).
    hsv.y = targetS;
    return HSVToRGB(hsv);
}

Color ColorUtils::Blend(Color c1, Color c2, float b1, float b2) {
    // Nothing is clamped here, so weights adding up to more than 1 can push channels above 1.
    return c1 * b1 + c2 * b2;
}

}  // namespace Easy::Dev::Utils
