#pragma once
// The sound device behind every AudioSource. A backend plays clips on voices
// named by ids that are never reused, so a stale id only ever misses.
#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;
constexpr VoiceId kNoVoice = 0;

struct VoiceRequest {
    std::string source;  // name of the source that plays (kept by recorders)
    bool loop = false;
    float volume = 1;  // 0..1, mute already applied
};

class IAudioBackend {
  public:
    virtual ~IAudioBackend() = default;

    // The clip in the WAV or Ogg file at `path`; empty, with a warning, when
    // the file is missing or cannot be read.
    virtual AudioClipHandle LoadClip(const std::string& path) = 0;

    // Starts `clip` on a fresh voice; kNoVoice when nothing could start.
    virtual VoiceId Play(const AudioClip& clip, const VoiceRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;

    // Called by the frame loop once per frame with the unscaled frame time.
    virtual void Update(float unscaledDeltaTime) {}
};

}  // namespace engine
