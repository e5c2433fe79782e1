#pragma once
// Numbers as text, the same whatever the process locale: a point is always the
// decimal separator and no digit grouping is ever added. Parsing reports
// failure with an empty result and never throws.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class NumberText {
  public:
    // Any whole-number type (bool is refused at compile time).
    template <std::integral T>
    static std::string ToText(T value) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }

    // The general format with up to `maxDigits` significant digits (1..17):
    // the shortest of fixed or exponent notation, without trailing zeros, so
    // 1.5 gives "1.5" and 1e20 gives "1E+20". Not-a-number gives "NaN", the
    // infinities "Infinity" and "-Infinity", and -0 gives "0".
    static std::string ToText(double value, int maxDigits = 15);
    static std::string ToText(float value, int maxDigits = 7);

    // Decimal text with an optional sign; blanks around it are allowed.
    // Out-of-range values, empty text and trailing characters fail.
    static std::optional<int> TryParseInt(std::string_view text);
    static std::optional<int64_t> TryParseInt64(std::string_view text);
    // Decimal text with an optional fraction and exponent ("-1.5", "2e3").
    // Values out of range and the non-finite words fail.
    static std::optional<float> TryParseFloat(std::string_view text);
    static std::optional<double> TryParseDouble(std::string_view text);
};

}  // namespace engine
