#pragma once
// Decoding of a percent-encoded URL component (the inverse of UrlEscape in
// platform/device/UrlEscape.h): %XX becomes its byte, either hex case; "+"
// and malformed sequences stay as they are.
#include <string>
#include <string_view>

namespace engine {

std::string UrlUnescape(std::string_view text);

}  // namespace engine
