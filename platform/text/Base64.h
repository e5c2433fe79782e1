#pragma once
// Standard Base64 (RFC 4648 alphabet with "+" and "/", padded with "=").
// Decoding is strict: only the alphabet, a length that is a multiple of four
// and at most two "=" at the very end are accepted; anything else (blanks,
// line breaks, the URL-safe alphabet, padding in the middle) is refused.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
  public:
    static std::string Encode(std::string_view bytes);
    // The bytes, or nothing when the text is not strict Base64.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
