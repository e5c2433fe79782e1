#pragma once
// Sound file bytes for the audio tests.
#include <cstdint>
#include <string>

namespace engine::testing {

// A 16-bit PCM RIFF/WAVE file of `frames` silent frames.
std::string WavBytes(uint32_t sampleRate, uint16_t channels, uint32_t frames);

// An Ogg stream whose first page holds a Vorbis identification header and
// whose last page ends at `lastGranule`.
std::string OggVorbisBytes(uint32_t sampleRate, uint64_t lastGranule);

}  // namespace engine::testing
