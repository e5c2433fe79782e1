#pragma once
// A backend without a device: nothing is heard, every started clip is
// recorded in order, and a voice plays for its clip's length of frame time
// (looped voices until stopped).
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
    // Reads only the name and length of the file; never opens a device.
    AudioClipHandle LoadClip(const std::string& path) override;
    VoiceId Play(const AudioClip& clip, const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(float unscaledDeltaTime) override;

    // Every clip started so far, oldest first.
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
