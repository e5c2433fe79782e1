/*
 * Builds the whole file in memory: a 44-byte header with its sizes worked out beforehand, then the
 * samples in track order. PutText and PutLe only append to the one buffer, so the order of the
 * calls is the file layout.
 */
#include "tools/sounds/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tools {
namespace {

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Low byte first whatever the host's byte order: 22050 (0x5622) in 2 bytes becomes 22 56.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Track& track) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBits = 16;
    constexpr std::uint32_t kBlock = kChannels * kBits / 8;
    const auto& samples = track.Samples();
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBlock);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    PutText(out, "RIFF");
    // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
    PutLe(out, 36 + dataSize, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLe(out, 16, 4);  // format chunk size
    PutLe(out, 1, 2);   // PCM
    PutLe(out, kChannels, 2);
    PutLe(out, kSampleRate, 4);
    PutLe(out, kSampleRate * kBlock, 4);  // bytes per second
    PutLe(out, kBlock, 2);
    PutLe(out, kBits, 2);
    PutText(out, "data");
    PutLe(out, dataSize, 4);
    for (double s : samples) {
        // Clamped before narrowing, since a sample above 1.0 would otherwise wrap to a negative
        // value.
        long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        PutLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFFu, 2);
    }
    return out;
}

}  // namespace tools
