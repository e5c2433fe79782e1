#pragma once
// Sound file bytes and temporary sound files for the audio tests.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::testing {

// A 16-bit PCM RIFF/WAVE file of `frames` silent frames.
std::string WavBytes(uint32_t sampleRate, uint16_t channels, uint32_t frames);

// An Ogg stream whose first page holds a Vorbis identification header and
// whose last page ends at `lastGranule`.
std::string OggVorbisBytes(uint32_t sampleRate, uint64_t lastGranule);

// A folder under the system's temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
