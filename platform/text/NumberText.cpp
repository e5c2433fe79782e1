/*
 * Converts numbers to and from text with std::to_chars and std::from_chars, which ignore the
 * locale. The typed parse methods share one template that trims, parses and demands that the whole
 * text was used; the two floating-point writers share another that settles special values before
 * formatting.
 */
#include "platform/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The number part of a text: blanks trimmed and one leading "+" dropped. A
// sign right after the "+" is left in place so that the parse rejects it.
std::string_view NumberPart(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // std::from_chars takes no leading "+", hence the drop, but it would read the rest of
        // "+-5" as -5; the empty view makes Parse fail instead.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return {};
    }
    return text;
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
    text = NumberPart(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // "12x" stops at the "x" without an error code, so the end pointer is checked too.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // std::from_chars accepts words such as "inf" and "nan".
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <typename T>
std::string General(T value, int maxDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Also true for -0, which std::to_chars would write as "-0".
    if (value == 0) return "0";
    char buffer[64];
    // The upper bound also keeps the text well inside the buffer. With 3 digits, 1234567 gives
    // "1.23e+06" and then "1.23E+06".
    const int digits = std::clamp(maxDigits, 1, 17);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace

std::string NumberText::ToText(double value, int maxDigits) {
    return General(value, maxDigits);
}

std::string NumberText::ToText(float value, int maxDigits) {
    return General(value, maxDigits);
}

std::optional<int> NumberText::TryParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> NumberText::TryParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> NumberText::TryParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> NumberText::TryParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace engine
