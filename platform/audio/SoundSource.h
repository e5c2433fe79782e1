#pragma once
// A sound source on an object: one clip, played once or looped, with
// volume, mute, pitch and spatial blend (kept for the device; the stand-in
// mixes flat), plus one-shots. A delayed play counts as playing from the
// moment it is asked for. Sounds go through the world's AudioOutput.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class SoundSource : public Component {
  public:
    AudioClipHandle clip;
    bool loop = false;
    bool playOnAwake = false;
    float pitch = 1;
    float spatialBlend = 0;

    // Loads the clip at a resource path without extension ("AudioClip/click").
    void SetClipPath(const std::string& path);
    void SetVolume(float volume);
    float volume() const { return volume_; }
    void SetMute(bool mute);
    bool mute() const { return mute_; }

    // Starts the clip from its beginning (restarting it if it plays).
    void Play();
    // The same after `seconds` of real time; playing from now on.
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipHandle& oneShot, float volumeScale = 1);
    bool isPlaying() const;

    // Plays a clip once at a point on an object of its own, which goes when
    // the clip has played.
    static void PlayClipAtPoint(const AudioClipHandle& clip, Vector3 position, float volume = 1);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    AudioSource& Source();
    void StartNow();

    std::unique_ptr<AudioSource> source_;
    float volume_ = 1;
    bool mute_ = false;
    bool paused_ = false;
    float delayLeft_ = -1;  // >= 0 while a delayed play waits
};

}  // namespace engine
