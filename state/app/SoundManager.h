#pragma once
// Sound effects by clip name ("AudioClip/" + name) on two sources: the effect
// source (volume 0.7; one clip at a time, a new effect replaces the one
// playing) and the interface source (volume 1, made on first use). Nothing
// plays while the sound switch is off. Clips are loaded once and kept.
//
// Audio device: the one given to UseBackend (the application's); without one
// the manager plays on a headless backend of its own, which records names.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "state/app/SoundKey.h"
#include "toolkit/singleton/SingleInstance.h"

class SoundManager : public SingleInstance<SoundManager> {
  public:
    static constexpr float kEffectVolume = 0.7f;
    static constexpr float kUIVolume = 1.0f;

    // The backend for managers created later (not owned; nullptr for the
    // manager's own headless one). It must outlive them.
    static void UseBackend(engine::IAudioBackend* backend);

    std::map<std::string, engine::AudioClipHandle> _soundDictionary;
    std::unique_ptr<engine::AudioSource> audioSourceEffect;
    std::unique_ptr<engine::AudioSource> _uiAudioSource;
    std::vector<engine::AudioSource*> audioSources;  // not used

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The cached clip; loaded on a miss (a missing clip is cached as nothing).
    engine::AudioClipHandle clipForName(const std::string& name);
    void PlayAudioEffect(const std::string& audioEffectName, bool loop = false);
    void StopAudioEffect();
    void PlayUIAudio(const std::string& name);
    void PlayUISoundEffect(UIAFX afxType);

    engine::IAudioBackend& backend() { return *backend_; }
    engine::AudioSource* uiAudioSource() { return _uiAudioSource.get(); }

  private:
    engine::AudioSource& UISource();

    static inline engine::IAudioBackend* sharedBackend_ = nullptr;
    std::unique_ptr<engine::HeadlessAudioBackend> ownBackend_;
    engine::IAudioBackend* backend_ = nullptr;
};
