#pragma once
// A sound source: one main clip (played once or looped, restarted by Play)
// plus any number of overlapping one-shots. Volume and mute apply to all of
// them, including voices already playing. The backend must outlive the source.
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/IAudioBackend.h"

namespace engine {

class AudioSource {
  public:
    AudioSource(IAudioBackend& backend, std::string name);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& name() const { return name_; }

    void SetClip(AudioClipHandle clip) { clip_ = std::move(clip); }
    const AudioClipHandle& clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float volume() const { return volume_; }
    void SetMute(bool mute);
    bool mute() const { return mute_; }

    // Starts the clip from the beginning with the loop flag, replacing the
    // main clip if it plays. Without a clip nothing happens.
    void Play();
    // Plays `clip` once beside whatever plays, scaled by `volumeScale`.
    void PlayOneShot(const AudioClipHandle& clip, float volumeScale = 1);
    // Stops the main clip and every one-shot.
    void Stop();
    // True while the main clip or a one-shot of this source plays.
    bool IsPlaying() const;

  private:
    // Playing voices keep their clips alive: freeing a clip's sound data
    // would cut it off.
    struct OneShot {
        VoiceId voice;
        float scale;
        AudioClipHandle clip;
    };

    float EffectiveVolume(float scale) const;
    void ApplyVolume();
    void DropFinishedOneShots();

    IAudioBackend& backend_;
    std::string name_;
    AudioClipHandle clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    VoiceId mainVoice_ = kNoVoice;
    AudioClipHandle mainVoiceClip_;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
