/*
 * Turns text into the packed format and back with zlib, and holds the UTF-8 helpers used on text
 * before it is packed. Both directions pass the data through a fixed buffer and append each round
 * to the result, and once its stream is initialised each one ends it on every way out. The UTF-8
 * functions keep no state and do not touch zlib.
 */
#include "tools/packer/Pack.h"

#include <zlib.h>

#include <array>
#include <limits>

namespace tools {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // 32 KiB window, gzip wrapper
// This and the level shape the compressed stream, so changing either changes the packed bytes of
// unchanged text.
constexpr int kMemLevel = 8;
constexpr int kLevel = 9;
constexpr int kOsUnix = 3;  // written whatever the build host is
constexpr std::size_t kChunk = 16384;

}  // namespace

std::vector<std::uint8_t> PackText(std::string_view text) {
    // zlib counts input in uInt, and a longer text would be cut by the cast below; it gives the
    // same empty result as a zlib failure.
    if (text.size() > std::numeric_limits<uInt>::max()) return {};
    std::vector<std::uint8_t> out(kPackTag.begin(), kPackTag.end());

    z_stream zs{};
    if (deflateInit2(&zs, kLevel, Z_DEFLATED, kGzipWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return {};
    }
    gz_header header{};
    header.time = 0;
    header.os = kOsUnix;
    // zlib keeps the pointer, so the header must outlive the deflate calls, and it must be set
    // before the first of them.
    deflateSetHeader(&zs, &header);

    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    std::array<std::uint8_t, kChunk> buffer{};
    int rc = Z_OK;
    // Z_OK means the buffer filled up and more is to come: 40000 bytes of output take rounds of
    // 16384, 16384 and 7232.
    while (rc != Z_STREAM_END) {
        zs.next_out = buffer.data();
        zs.avail_out = static_cast<uInt>(buffer.size());
        rc = deflate(&zs, Z_FINISH);
        if (rc == Z_STREAM_ERROR) {
            deflateEnd(&zs);
            return {};
        }
        out.insert(out.end(), buffer.begin(), buffer.end() - zs.avail_out);
    }
    deflateEnd(&zs);
    return out;
}

std::optional<std::string> UnpackText(std::span<const std::uint8_t> packed) {
    if (packed.size() < kPackLeadSize) return std::nullopt;
    auto stream = packed.subspan(kPackLeadSize);
    if (stream.empty() || stream.size() > std::numeric_limits<uInt>::max()) return std::nullopt;

    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(stream.data());
    zs.avail_in = static_cast<uInt>(stream.size());

    std::string text;
    std::array<char, kChunk> buffer{};
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer.data());
        zs.avail_out = static_cast<uInt>(buffer.size());
        int rc = inflate(&zs, Z_NO_FLUSH);
        // Appended before the result code is examined, because the call that ends a member also
        // delivers its last bytes.
        text.append(buffer.data(), buffer.size() - zs.avail_out);
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0) break;
            // Another gzip member follows.
            if (inflateReset(&zs) != Z_OK) break;
            continue;
        }
        // Z_BUF_ERROR with input left means no progress was possible: the
        // stream ended early.
        if (rc != Z_OK) {
            inflateEnd(&zs);
            return std::nullopt;
        }
        // With the buffer full as well, output may still be pending inside zlib, so only spare
        // room proves that the stream was cut short.
        if (zs.avail_in == 0 && zs.avail_out != 0) {
            inflateEnd(&zs);
            return std::nullopt;  // input used up before the stream's end
        }
    }
    inflateEnd(&zs);
    return text;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        std::uint32_t cp = 0;
        // The smallest code point that needs this length; C0 80 decodes to 0, below 0x80, and is
        // rejected as overlong.
        std::uint32_t min = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, min = 0x10000;
        } else {
            return false;
        }
        // Needs extra + 1 bytes from i on, which keeps the reads of the next loop in range.
        if (text.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Removes one mark at most and returns a view into the caller's storage, which has to outlive it.
std::string_view StripUtf8Bom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return text;
}

}  // namespace tools
