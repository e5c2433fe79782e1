/*
 * Plays one effect and one interface sound at a time, each on its own source, so a click does not
 * cut off an effect. Awake picks the audio backend and both sources use it from then on. A play
 * call checks the sound switch, stops its source, fetches the clip through a cache and starts it.
 */
#include "state/app/SoundManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/res/Resources.h"
#include "state/app/GameSetting.h"

namespace {

// A reset drops the shared backend, so a manager that wakes afterwards makes its own unless
// another is set.
const bool kResetRegistered =
    engine::ResetRegistry::Add("SoundManager", [] { SoundManager::UseBackend(nullptr); });

const std::vector<std::string> kClipExtensions = {".wav", ".ogg"};

// Falls back to the stored switch when no GameSetting object exists.
bool SoundIsOn() {
    return GameSetting::Instance ? GameSetting::Instance->SoundOn() : GameSetting::StoredSoundOn();
}

}  // namespace

// Takes effect at the next Awake; a manager already awake keeps the backend it has. The caller
// keeps ownership.
void SoundManager::UseBackend(engine::IAudioBackend* backend) {
    sharedBackend_ = backend;
}

void SoundManager::Awake() {
    (void)kResetRegistered;
    SingleInstance<SoundManager>::Awake();
    backend_ = sharedBackend_;
    if (!backend_) {
        ownBackend_ = std::make_unique<engine::HeadlessAudioBackend>();
        backend_ = ownBackend_.get();
    }
    audioSourceEffect = std::make_unique<engine::AudioSource>(*backend_, "effect");
    audioSourceEffect->SetVolume(kEffectVolume);
    // Cached handles came from the earlier backend, so they are dropped when one is chosen.
    _soundDictionary.clear();
}

// Unscaled time keeps sounds advancing when game time is slowed or stopped.
void SoundManager::Update() {
    // A shared backend is advanced by its owner.
    if (ownBackend_) ownBackend_->Update(world().time().unscaledDeltaTime);
}

void SoundManager::OnDestroy() {
    if (audioSourceEffect) audioSourceEffect->Stop();
    if (_uiAudioSource) _uiAudioSource->Stop();
    SingleInstance<SoundManager>::OnDestroy();
}

engine::AudioClipHandle SoundManager::clipForName(const std::string& name) {
    const auto cached = _soundDictionary.find(name);
    if (cached != _soundDictionary.end()) return cached->second;
    engine::AudioClipHandle clip;
    if (const auto file = engine::Resources::Locate("AudioClip/" + name, kClipExtensions)) {
        // A file over the size limit leaves the handle empty.
        if (engine::Resources::WithinSizeLimit(*file)) clip = backend_->LoadClip(file->string());
    } else {
        engine::Log::Warning("Sound clip AudioClip/" + name + " is missing");
    }
    // Failures are cached too, so a missing clip is searched for and warned about once, not at
    // every play.
    _soundDictionary[name] = clip;
    return clip;
}

void SoundManager::PlayAudioEffect(const std::string& audioEffectName, bool loop) {
    // With sound off this returns before Stop, so an effect already playing runs on until it ends
    // or StopAudioEffect is called.
    if (!SoundIsOn() || !audioSourceEffect) return;
    audioSourceEffect->Stop();
    audioSourceEffect->SetClip(clipForName(audioEffectName));
    audioSourceEffect->SetLoop(loop);
    audioSourceEffect->Play();
}

void SoundManager::StopAudioEffect() {
    if (audioSourceEffect) audioSourceEffect->Stop();
}

// Creates the interface source on first use. It needs backend_ to be set, which PlayUIAudio checks
// beforehand.
engine::AudioSource& SoundManager::UISource() {
    if (!_uiAudioSource) {
        _uiAudioSource = std::make_unique<engine::AudioSource>(*backend_, "ui");
        _uiAudioSource->SetVolume(kUIVolume);
        _uiAudioSource->SetLoop(false);
    }
    return *_uiAudioSource;
}

void SoundManager::PlayUIAudio(const std::string& name) {
    if (!SoundIsOn() || !backend_) return;
    engine::AudioSource& source = UISource();
    source.Stop();
    source.SetClip(clipForName(name));
    source.Play();
}

void SoundManager::PlayUISoundEffect(UIAFX afxType) {
    switch (afxType) {
        case UIAFX::buy_click:
        case UIAFX::close_click:
        case UIAFX::ui_click:
            PlayUIAudio(SoundKey::click);
            return;
        case UIAFX::play_click:
        case UIAFX::next_click:
            PlayUIAudio(SoundKey::play);
            return;
    }
}
