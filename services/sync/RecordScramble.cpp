/*
 * Scramble encodes, flips and escapes; Unscramble undoes the same three steps in the opposite
 * order. Both share FlipBeforePadding, which works in either direction.
 */
#include "services/sync/RecordScramble.h"

#include <algorithm>

#include "platform/device/UrlEscape.h"
#include "platform/net/UrlUnescape.h"
#include "platform/text/Base64.h"
#include "platform/text/Utf8.h"

namespace record_scramble {
namespace {

// Reverses the part before the first "=" and keeps the rest; its own inverse.
std::string FlipBeforePadding(std::string_view text) {
    // Base64 has "=" only at its end, so the first one marks where the padding starts: "YWI="
    // splits into "YWI" and "=" and gives "IWY=".
    const size_t padding = text.find('=');
    if (padding == std::string_view::npos) return Reverse(text);
    return Reverse(text.substr(0, padding)) + std::string(text.substr(padding));
}

}  // namespace

std::string Reverse(std::string_view text) {
    // Reversing code points instead of bytes keeps multi-byte characters whole.
    std::u32string codePoints = engine::Utf8::Decode(text);
    std::reverse(codePoints.begin(), codePoints.end());
    return engine::Utf8::Encode(codePoints);
}

std::string Scramble(std::string_view text) {
    return engine::UrlEscape(FlipBeforePadding(engine::Base64::Encode(text)));
}

std::optional<std::string> Unscramble(std::string_view scrambled) {
    const std::string base64 = FlipBeforePadding(engine::UrlUnescape(scrambled));
    std::optional<std::string> bytes = engine::Base64::Decode(base64);
    if (!bytes || !engine::Utf8::IsValid(*bytes)) return std::nullopt;
    return bytes;
}

}  // namespace record_scramble
