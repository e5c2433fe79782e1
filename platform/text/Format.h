#pragma once
// Composite formatting: "Level {0}" with the arguments' texts in place of the
// placeholders {0} to {9}; "{{" and "}}" give single braces. The format often
// comes from a translated text file, so a bad format never fails: a
// placeholder without its argument, a lone brace or anything else that is not
// a placeholder is kept exactly as written.
#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/NumberText.h"
#include "platform/text/Utf8.h"

namespace engine {

// The text that stands for one value in a formatted text. Numbers use the
// locale-independent forms of NumberText.
inline std::string FormatArg(std::string_view text) {
    return std::string(text);
}
inline std::string FormatArg(const char* text) {
    return text ? std::string(text) : std::string();
}
inline std::string FormatArg(char letter) {
    return std::string(1, letter);
}
inline std::string FormatArg(char32_t letter) {
    return Utf8::Encode(letter);
}
inline std::string FormatArg(bool value) {
    return value ? "True" : "False";
}
inline std::string FormatArg(float value) {
    return NumberText::ToText(value);
}
inline std::string FormatArg(double value) {
    return NumberText::ToText(value);
}
namespace detail {
// Whole numbers that are written as numbers; bool and the letter types have
// their own forms above.
template <typename T>
concept NumberArg = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                    !std::same_as<T, char32_t>;
}  // namespace detail

template <detail::NumberArg T>
std::string FormatArg(T value) {
    return NumberText::ToText(value);
}

std::string FormatList(std::string_view format, std::span<const std::string> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> texts{FormatArg(args)...};
    return FormatList(format, texts);
}

}  // namespace engine
