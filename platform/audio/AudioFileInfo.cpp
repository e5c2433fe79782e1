/*
 * Works out a sound's length from its headers alone. ReadAudioFileInfo loads the file into memory,
 * AudioLengthFromBytes picks the WAV or Ogg parser by the leading bytes, and the parsers return
 * nothing when a field they need is absent. The byte readers do no bounds checks, so each caller
 * first makes sure that the bytes are there.
 */
#include "platform/audio/AudioFileInfo.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// Sound files larger than this are refused rather than read into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

// Goes from the highest byte down, so the result does not depend on the machine's byte order: 44
// AC 00 00 gives 0xAC44, or 44100. The cast keeps bytes above 0x7F from being sign-extended.
uint32_t ReadLe32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

uint64_t ReadLe64(std::string_view bytes, size_t at) {
    return static_cast<uint64_t>(ReadLe32(bytes, at)) |
           (static_cast<uint64_t>(ReadLe32(bytes, at + 4)) << 32);
}

// Walks the chunks after the 12-byte RIFF header. The format chunk must come before the data
// chunk, since its byte rate divides the data size: 352800 bytes at 176400 a second last 2
// seconds.
std::optional<float> WavLength(std::string_view bytes) {
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        uint64_t size = ReadLe32(bytes, at + 4);
        size_t body = at + 8;
        uint64_t available = bytes.size() - body;
        if (id == "fmt ") {
            if (size < 16 || available < 16) return std::nullopt;
            byteRate = ReadLe32(bytes, body + 8);
        } else if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            // A streamed or truncated file states more data than it holds.
            uint64_t dataBytes = size < available ? size : available;
            return static_cast<float>(static_cast<double>(dataBytes) / byteRate);
        }
        // Chunks are padded to an even length that the size field leaves out: a 5-byte body at 20
        // puts the next chunk at 26.
        uint64_t next = body + size + (size & 1u);
        if (next > bytes.size()) return std::nullopt;
        at = static_cast<size_t>(next);
    }
    return std::nullopt;
}

std::optional<uint32_t> VorbisSampleRate(std::string_view bytes) {
    // First page: 27 header bytes, the segment table, then the identification
    // packet "\x01vorbis", version (4), channels (1), sample rate (4).
    if (bytes.size() < 27) return std::nullopt;
    // Byte 26 holds the number of one-byte entries in the segment table, so the packet starts
    // right after them.
    size_t segments = static_cast<unsigned char>(bytes[26]);
    size_t packet = 27 + segments;
    if (bytes.size() < packet + 16) return std::nullopt;
    if (bytes.substr(packet, 7) != std::string_view("\x01vorbis", 7)) return std::nullopt;
    uint32_t rate = ReadLe32(bytes, packet + 12);
    if (rate == 0) return std::nullopt;
    return rate;
}

std::optional<float> OggLength(std::string_view bytes) {
    std::optional<uint32_t> rate = VorbisSampleRate(bytes);
    if (!rate) return std::nullopt;
    // The last page's granule position counts the samples up to the end of the stream, so 88200 at
    // a rate of 44100 gives 2 seconds.
    size_t last = bytes.rfind("OggS");
    if (last == std::string_view::npos || last + 14 > bytes.size()) return std::nullopt;
    uint64_t granule = ReadLe64(bytes, last + 6);
    // A granule of all ones marks a page on which no packet ends.
    if (granule == ~uint64_t{0}) return std::nullopt;
    return static_cast<float>(static_cast<double>(granule) / *rate);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

std::string AudioClipNameFromPath(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

std::optional<float> AudioLengthFromBytes(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") {
        return WavLength(bytes);
    }
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") return OggLength(bytes);
    return std::nullopt;
}

std::optional<AudioFileInfo> ReadAudioFileInfo(const std::string& path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        Log::Warning("Audio: cannot read sound file \"" + path + "\"");
        return std::nullopt;
    }
    std::optional<float> length = AudioLengthFromBytes(*bytes);
    if (!length) {
        Log::Warning("Audio: \"" + path + "\" is not a WAV or Ogg Vorbis file");
        return std::nullopt;
    }
    return AudioFileInfo{AudioClipNameFromPath(path), *length};
}

}  // namespace engine
