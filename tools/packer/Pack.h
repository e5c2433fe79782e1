#pragma once
// The packed text format of the game's data files: 8 leading bytes that the
// reader skips, then one gzip stream (RFC 1952) of the UTF-8 text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The 8 bytes our packer writes in front of the stream. Readers never look at them.
inline constexpr std::string_view kPackTag = "TSLYPAK1";
inline constexpr std::size_t kPackLeadSize = 8;

// Packs text as tag + gzip. The stream is reproducible: modification time 0,
// no file name, a fixed OS byte and a fixed compression level. Empty only
// when zlib fails (a packed text is never empty).
std::vector<std::uint8_t> PackText(std::string_view text);

// Skips the 8 leading bytes, whatever they hold, and unpacks the gzip stream
// (concatenated members are joined). Absent when the input is shorter than
// 8 bytes, or the stream is damaged, truncated or followed by other bytes.
std::optional<std::string> UnpackText(std::span<const std::uint8_t> packed);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The text without a leading UTF-8 byte order mark.
std::string_view StripUtf8Bom(std::string_view text);

}  // namespace tools
