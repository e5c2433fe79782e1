/*
 * Builds small WAV and Ogg files in memory, field by field, for the tests to load or cut. Both
 * formats store numbers low byte first, so PutLe writes them all.
 */
#include "AudioTestFiles.h"

#include <fstream>
#include <random>

namespace engine::testing {
namespace {

// 44100 is 0xAC44 and comes out in four bytes as 44 AC 00 00.
void PutLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The packet must be shorter than 255 bytes: its size goes into a single segment byte, where 255
// would mean that the packet continues.
std::string OggPage(uint64_t granule, const std::string& packet) {
    std::string page = "OggS";
    page.push_back(0);  // version
    page.push_back(0);  // header type
    PutLe(page, granule, 8);
    PutLe(page, 1, 4);  // serial
    PutLe(page, 0, 4);  // sequence
    PutLe(page, 0, 4);  // checksum (not checked)
    page.push_back(1);  // one segment
    page.push_back(static_cast<char>(packet.size()));
    return page + packet;
}

}  // namespace

std::string WavBytes(uint32_t sampleRate, uint16_t channels, uint32_t frames) {
    uint32_t blockAlign = channels * 2u;
    uint32_t dataBytes = frames * blockAlign;
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, channels, 2);
    PutLe(out, sampleRate, 4);
    PutLe(out, sampleRate * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    out.append(dataBytes, '\0');
    return out;
}

// The middle page ends at half the length, so a reader that took it for the last one would report
// half the time.
std::string OggVorbisBytes(uint32_t sampleRate, uint64_t lastGranule) {
    std::string identification("\x01vorbis", 7);
    PutLe(identification, 0, 4);  // version
    identification.push_back(2);  // channels
    PutLe(identification, sampleRate, 4);
    identification.append(13, '\0');
    return OggPage(0, identification) + OggPage(lastGranule / 2, std::string(20, 'x')) +
           OggPage(lastGranule, std::string(20, 'y'));
}

}  // namespace engine::testing
