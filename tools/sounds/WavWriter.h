#pragma once
// Encodes a track as a RIFF WAVE file: 16-bit PCM, mono, kSampleRate.
#include <cstdint>
#include <vector>

#include "tools/sounds/Synth.h"

namespace tools {

std::vector<std::uint8_t> EncodeWav(const Track& track);

}  // namespace tools
