/*
 * Packs text into gzip bytes and unpacks it again with zlib, converting between UTF-8 and Latin-1
 * when asked. Unpacking runs InflateMembers over the whole input first and decodes afterwards, so
 * a damaged stream yields no partial text. Packing goes the other way, encoding first and then
 * deflating in a single call. The shorter overloads end in the ones that take an encoding, with
 * UTF-8 as their choice. Nothing is kept between calls.
 */
#include "state/data/StringZipExtensions.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/text/Utf8.h"

namespace My::Utilities {
namespace {

constexpr size_t kInflateChunk = 1024;
constexpr size_t kReadChunk = 4096;
// The 15 asks zlib for its largest window, and the added 16 selects the gzip wrapper instead of
// the zlib one.
constexpr int kGzipWindowBits = 15 + 16;

bool StartsGzipMember(const uint8_t* data, size_t size) {
    return size >= 2 && data[0] == 0x1f && data[1] == 0x8b;
}

// Bytes below 0x80 are the same in UTF-8; the others become two bytes, so 0xE9 turns into 0xC3
// 0xA9.
std::string FromLatin1(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string ToLatin1(std::string_view text) {
    std::string out;
    for (char32_t cp : engine::Utf8::Decode(text))
        out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
    return out;
}

// The unpacked size that the last gzip member's trailer states (modulo
// 2^32), as a first guess of the room the text needs; never more than
// deflate can expand the bytes to (about 1032 to 1).
size_t SizeHint(const uint8_t* data, size_t size) {
    constexpr size_t kMostExpansion = 1032;
    // A gzip member has at least a 10-byte header and an 8-byte trailer, so shorter input has no
    // size to read.
    if (size < 18) return 0;
    const uint8_t* trailer = data + size - 4;
    const size_t stated = static_cast<size_t>(trailer[0]) | static_cast<size_t>(trailer[1]) << 8 |
                          static_cast<size_t>(trailer[2]) << 16 |
                          static_cast<size_t>(trailer[3]) << 24;
    return std::min(stated, size * kMostExpansion);
}

// Inflates the gzip members in data straight into `out` (which is empty),
// growing it when the guess was short; false when a member is damaged or
// truncated or anything but another member follows one.
bool InflateMembers(const uint8_t* data, size_t size, std::string* out) {
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    // The buffer starts at no less than 1024 bytes because the doubling below could not grow an
    // empty one.
    out->resize(std::max(SizeHint(data, size), kInflateChunk));
    size_t produced = 0;
    bool ok = size > 0;
    while (ok) {
        if (produced == out->size()) out->resize(out->size() * 2);
        const size_t room = std::min<size_t>(out->size() - produced, UINT32_MAX);
        zs.next_out = reinterpret_cast<Bytef*>(out->data() + produced);
        zs.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        produced += room - zs.avail_out;
        if (rc == Z_STREAM_END) {
            // produced carries on across members, which joins their output; input used up exactly
            // at the end of a member is the one way to succeed.
            if (zs.avail_in == 0) break;
            ok = StartsGzipMember(zs.next_in, zs.avail_in) && inflateReset(&zs) == Z_OK;
            continue;
        }
        // Out of input before the end of the member: truncated.
        ok = rc == Z_OK && !(zs.avail_in == 0 && zs.avail_out != 0);
    }
    inflateEnd(&zs);
    out->resize(produced);
    return ok;
}

}  // namespace

std::optional<std::string> StringZipExtensions::DecompressToString(const uint8_t* data, size_t size,
                                                                   Encoding encoding) {
    std::string raw;
    if (!InflateMembers(data, size, &raw)) return std::nullopt;
    if (encoding == Encoding::Latin1) return FromLatin1(raw);
    return raw;
}

std::optional<std::string> StringZipExtensions::DecompressToString(const Bytes& bytes,
                                                                   Encoding encoding) {
    return DecompressToString(bytes.data(), bytes.size(), encoding);
}

std::optional<std::string> StringZipExtensions::DecompressToString(const Bytes& bytes) {
    return DecompressToString(bytes, Encoding::UTF8);
}

StringZipExtensions::Bytes StringZipExtensions::Compress(std::string_view text, Encoding encoding) {
    const std::string encoded = encoding == Encoding::Latin1 ? ToLatin1(text) : std::string(text);
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return {};
    }
    // Room for the worst case lets one deflate call with Z_FINISH complete the stream; any result
    // but Z_STREAM_END is a failure. Even empty text packs to a header and trailer, so an empty
    // result means failure.
    Bytes out(deflateBound(&zs, static_cast<uLong>(encoded.size())) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(encoded.data()));
    zs.avail_in = static_cast<uInt>(encoded.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return {};
    return out;
}

StringZipExtensions::Bytes StringZipExtensions::Compress(std::string_view text) {
    return Compress(text, Encoding::UTF8);
}

StringZipExtensions::Bytes StringZipExtensions::ReadAllBytes(std::istream& reader) {
    Bytes out;
    std::array<char, kReadChunk> buffer;
    while (reader) {
        reader.read(buffer.data(), buffer.size());
        const auto got = reader.gcount();
        if (got <= 0) break;
        // A short last read sets the stream's fail state but still counts its bytes, so they are
        // kept before the loop tests the stream: 5000 bytes arrive as 4096 and then 904.
        out.insert(out.end(), buffer.data(), buffer.data() + got);
    }
    return out;
}

}  // namespace My::Utilities
