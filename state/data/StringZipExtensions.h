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

    // Unpacks a gzip byte array (concatenated members are joined) and decodes
    // it; absent when the stream is damaged, truncated or followed by other bytes.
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
