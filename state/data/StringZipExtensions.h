#pragma once
// The gzip side of the packed text format: packing text and unpacking it.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace My::Utilities {

// Text encodings for the packed bytes. Text in the program is UTF-8; Latin1
// maps each byte to the code point of the same value.
enum class Encoding { UTF8, Latin1 };

class StringZipExtensions {
  public:
    using Bytes = std::vector<uint8_t>;

    // No packed text unpacks to more than this: far above every file the game
    // ships, far below what a small file crafted to inflate without end costs.
    static constexpr size_t kMaxInflatedSize = size_t{16} << 20;

    enum class InflateResult { Ok, Damaged, TooLarge };
    // Unpacks the gzip members in `data` into `out`, stopping as soon as the
    // output would pass `limit` bytes.
    static InflateResult Inflate(const uint8_t* data, size_t size, std::string& out,
                                 size_t limit = kMaxInflatedSize);

    // Unpacks a gzip byte array (concatenated members are joined) and decodes
    // it; absent when the stream is damaged, truncated, followed by other bytes
    // or larger than kMaxInflatedSize once unpacked.
    static std::optional<std::string> DecompressToString(const Bytes& bytes, Encoding encoding);
    static std::optional<std::string> DecompressToString(const Bytes& bytes);
    static std::optional<std::string> DecompressToString(const uint8_t* data, size_t size,
                                                         Encoding encoding = Encoding::UTF8);

    // Encodes the text and packs it as one gzip member. Latin1 writes "?" for
    // code points above U+00FF.
    static Bytes Compress(std::string_view text, Encoding encoding);
    static Bytes Compress(std::string_view text);

    // Every byte of the stream, read in chunks of 4096 bytes.
    static Bytes ReadAllBytes(std::istream& reader);
};

}  // namespace My::Utilities
