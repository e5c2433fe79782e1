#pragma once
// A backend without a device: nothing is heard, the started clips are
// recorded in order (the latest kMaxRecorded of them, so that a long headless
// run does not grow without end), and a voice plays for its clip's length of
// frame time (looped voices until stopped).
#include <map>
#include <string>
#include <vector>

#include "platform/audio/IAudioBackend.h"

namespace engine {

struct PlayedSound {
    std::string clip;
    std::string source;
    bool looped = false;

    bool operator==(const PlayedSound&) const = default;
};

class HeadlessAudioBackend : public IAudioBackend {
  public:
    static constexpr size_t kMaxRecorded = 4096;

    // Reads only the name and length of the file; never opens a device.
    AudioClipHandle LoadClip(const std::string& path) override;
    VoiceId Play(const AudioClip& clip, const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(float unscaledDeltaTime) override;

    // The clips started so far, oldest first: all of them up to kMaxRecorded,
    // then at least the latest kMaxRecorded / 2.
    const std::vector<PlayedSound>& Played() const { return played_; }
    std::vector<std::string> PlayedNames() const;
    void ClearPlayed() { played_.clear(); }

  private:
    struct Voice {
        float length;
        float elapsed;
        bool loop;
    };

    std::vector<PlayedSound> played_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
