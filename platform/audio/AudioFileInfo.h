#pragma once
// Reads what the headless backend needs of a sound file without decoding it:
// the clip name and its length, from a RIFF/WAVE or an Ogg Vorbis header.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AudioFileInfo {
    std::string name;
    float lengthSeconds = 0;
};

// The clip name of a file path: its stem ("AudioClip/slide3.ogg" -> "slide3").
std::string AudioClipNameFromPath(std::string_view path);

// Length of an in-memory WAV or Ogg Vorbis file; absent when the bytes are
// neither or the header is damaged.
std::optional<float> AudioLengthFromBytes(std::string_view bytes);

// Name and length of the file at `path`; absent (with a warning) when the
// file cannot be read or is not a WAV or Ogg Vorbis file.
std::optional<AudioFileInfo> ReadAudioFileInfo(const std::string& path);

}  // namespace engine
