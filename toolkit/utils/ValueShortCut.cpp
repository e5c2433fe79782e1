/*
 * Shortens numbers by choosing a tier, dividing by its divisor and appending its suffix. The
 * public overloads forward to two templates, one for plain text and one for a caller's format, and
 * both share TierOf and Shortened.
 */
#include "toolkit/utils/ValueShortCut.h"

#include "platform/text/Format.h"
#include "platform/text/NumberText.h"

namespace GUIToolkit::Mathf {
namespace {

struct Tier {
    double divisor;
    const char* suffix;
};

// The order must stay largest first, because TierOf returns the first tier that fits; with "K" in
// front, 2,500,000 would become "2500K".
constexpr Tier kTiers[] = {{1e9, "B"}, {1e6, "M"}, {1e3, "K"}};

// The tier of a value, or nullptr below 1,000.
const Tier* TierOf(double value) {
    for (const Tier& tier : kTiers) {
        if (value >= tier.divisor) return &tier;
    }
    return nullptr;
}

std::string Shortened(double value, const Tier& tier) {
    return engine::NumberText::ToText(value / tier.divisor, 15);
}

template <typename T>
std::string ShortText(T value) {
    const Tier* tier = TierOf(static_cast<double>(value));
    // Below 1,000 the value keeps its own type instead of passing through double.
    if (!tier) return engine::NumberText::ToText(value);
    return Shortened(static_cast<double>(value), *tier) + tier->suffix;
}

template <typename T>
std::string ShortFormatText(T value, std::string_view format) {
    const Tier* tier = TierOf(static_cast<double>(value));
    if (!tier) return engine::Format(format, value);
    // The format receives the shortened number as text here, not as a number, and the suffix
    // follows the whole formatted result.
    return engine::Format(format, Shortened(static_cast<double>(value), *tier)) + tier->suffix;
}

}  // namespace

std::string ValueShortCut::ShortForValue(int32_t value) {
    return ShortText(value);
}
std::string ValueShortCut::ShortForValue(int64_t value) {
    return ShortText(value);
}
std::string ValueShortCut::ShortForValue(float value) {
    return ShortText(value);
}

std::string ValueShortCut::ShortForFormatValue(int32_t value, std::string_view format) {
    return ShortFormatText(value, format);
}
std::string ValueShortCut::ShortForFormatValue(int64_t value, std::string_view format) {
    return ShortFormatText(value, format);
}
std::string ValueShortCut::ShortForFormatValue(float value, std::string_view format) {
    return ShortFormatText(value, format);
}

}  // namespace GUIToolkit::Mathf
