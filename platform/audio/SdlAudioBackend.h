#pragma once
// Sound through SDL_mixer. When no audio device can be opened (no sound card,
// a machine without audio drivers) it logs one warning and from then on
// behaves exactly like the headless backend.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/IAudioBackend.h"

namespace engine {

class SdlAudioBackend : public IAudioBackend {
  public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False when the device could not be opened and sounds are only recorded.
    bool HasDevice() const { return session_ != nullptr; }

    AudioClipHandle LoadClip(const std::string& path) override;
    VoiceId Play(const AudioClip& clip, const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(float unscaledDeltaTime) override;

    struct Session;

  private:
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;

    // Shared with every loaded chunk, so the mixer closes only after the last
    // clip has been freed.
    std::shared_ptr<Session> session_;
    std::unique_ptr<HeadlessAudioBackend> fallback_;
    std::unordered_map<VoiceId, int> channelOfVoice_;
    std::vector<VoiceId> voiceOnChannel_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
