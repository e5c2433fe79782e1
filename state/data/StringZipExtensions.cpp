#include "state/data/StringZipExtensions.h"

#include <zlib.h>

#include <array>
#include <limits>

#include "platform/text/Utf8.h"

namespace My::Utilities {
namespace {

constexpr size_t kInflateChunk = 1024;
constexpr size_t kReadChunk = 4096;
constexpr int kGzipWindowBits = 15 + 16;

bool StartsGzipMember(const uint8_t* data, size_t size) {
    return size >= 2 && data[0] == 0x1f && data[1] == 0x8b;
}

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

}  // namespace

StringZipExtensions::InflateResult StringZipExtensions::Inflate(const uint8_t* data, size_t size,
                                                                std::string& out, size_t limit) {
    out.clear();
    if (size == 0 || size > std::numeric_limits<uInt>::max()) return InflateResult::Damaged;
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK) return InflateResult::Damaged;
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    std::array<uint8_t, kInflateChunk> buffer;
    InflateResult result = InflateResult::Ok;
    while (result == InflateResult::Ok) {
        zs.next_out = buffer.data();
        zs.avail_out = static_cast<uInt>(buffer.size());
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const size_t produced = buffer.size() - zs.avail_out;
        if (produced > limit - out.size()) {
            result = InflateResult::TooLarge;
            break;
        }
        out.append(reinterpret_cast<const char*>(buffer.data()), produced);
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0) break;
            const bool next = StartsGzipMember(zs.next_in, zs.avail_in) && inflateReset(&zs) == Z_OK;
            if (!next) result = InflateResult::Damaged;
            continue;
        }
        // Out of input before the end of the member: truncated.
        if (rc != Z_OK || (zs.avail_in == 0 && zs.avail_out != 0)) result = InflateResult::Damaged;
    }
    inflateEnd(&zs);
    if (result != InflateResult::Ok) std::string().swap(out);
    return result;
}

std::optional<std::string> StringZipExtensions::DecompressToString(const uint8_t* data, size_t size,
                                                                   Encoding encoding) {
    std::string raw;
    if (Inflate(data, size, raw) != InflateResult::Ok) return std::nullopt;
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
        out.insert(out.end(), buffer.data(), buffer.data() + got);
    }
    return out;
}

}  // namespace My::Utilities
