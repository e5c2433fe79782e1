/*
 * Copies text byte by byte, writing each byte that is neither unreserved nor kept as a percent
 * sign and two hex digits.
 */
#include "platform/device/UrlEscape.h"

namespace engine {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string UrlEscape(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char raw : text) {
        // Bytes above 0x7F would be negative in a signed char and give a wrong table index below.
        // UTF-8 "é" is the bytes C3 A9 and becomes "%C3%A9".
        auto c = static_cast<unsigned char>(raw);
        // A zero byte is escaped even if `keep` contains one.
        if (IsUnreserved(c) || (c != 0 && keep.find(raw) != std::string_view::npos)) {
            escaped.push_back(raw);
            continue;
        }
        escaped.push_back('%');
        escaped.push_back(kHex[c >> 4]);
        escaped.push_back(kHex[c & 0x0F]);
    }
    return escaped;
}

}  // namespace engine
