/*
 * Plays interface, music and coin sounds from three components that read their switches at
 * different moments. Button clicks go straight to SoundManager, the music follows the setting's
 * change event after Start, and the coin sounds check the switch on request and then pick a source
 * when their delay has run out.
 */
#include "screens/sound/ScreenSounds.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "state/app/GameSetting.h"
#include "state/app/SoundManager.h"

namespace {

// Without a GameSetting instance the stored switch decides, so coin sounds can be asked for before
// the settings object exists.
bool SoundOn() {
    return GameSetting::Instance ? GameSetting::Instance->SoundOn() : GameSetting::StoredSoundOn();
}

}  // namespace

// --- button sounds -------------------------------------------------------------------

void AFXButton::Start() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) return;
    button->onClick.Add(this, [this] {
        if (SoundManager* sound = SoundManager::Instance) sound->PlayUISoundEffect(UIAFXType);
    });
}

// --- background music ------------------------------------------------------------------

void BGMControl::Start() {
    // A source set beforehand wins, then one on the same object, and a new one is added only when
    // both are missing.
    if (!audioSource) audioSource = GetComponent<engine::SoundSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::SoundSource>();
    const bool musicOn = GameSetting::Instance && GameSetting::Instance->MusicOn();
    if (musicOn) PlayFromStart();
    // Subscribes even when music is off at the start, since switching it on later arrives only
    // through this event.
    if (GameSetting* settings = GameSetting::Instance) {
        settings->SettingChange.Add(
            this, [this](const std::string& name, bool on) { OnSettingChange(name, on); });
    }
}

void BGMControl::PlayFromStart() {
    if (!audioSource) return;
    if (SoundManager* sound = SoundManager::Instance) {
        // The clip is assigned on each start, from SoundManager when there is one and otherwise by
        // its path in the audio output.
        audioSource->clip = sound->clipForName(SoundKey::background);
    } else {
        audioSource->clip =
            engine::AudioOutput::Of(world()).Clip(std::string("AudioClip/") + SoundKey::background);
    }
    audioSource->Play();
}

void BGMControl::OnSettingChange(const std::string& name, bool on) {
    if (name != GameSetting::Music) return;
    if (on) {
        PlayFromStart();
    } else if (audioSource && audioSource->isPlaying()) {
        audioSource->Stop();
    }
}

// --- coin sounds ---------------------------------------------------------------------------

void CoinSoundControl::Awake() {
    SingleInstance<CoinSoundControl>::Awake();
    world().Provide<ICoinSounds>(this);
}

void CoinSoundControl::PlayCoinSound(float delay) {
    if (SoundOn()) Invoke("PlayCoinAudio", delay, [this] { PlayCoinAudio(); });
}

void CoinSoundControl::PlayCoinDoneSound(float delay) {
    if (SoundOn()) Invoke("PlayCoinDoneAudio", delay, [this] { PlayCoinDoneAudio(); });
}

// Ids whose object is gone or has no source are passed over like busy ones.
void CoinSoundControl::PlayFirstIdle(const std::vector<engine::ObjectId>& pool) {
    for (engine::ObjectId id : pool) {
        engine::GameObject* object = world().Get(id);
        auto* source = object ? object->GetComponent<engine::SoundSource>() : nullptr;
        if (!source || source->isPlaying()) continue;
        source->Play();
        return;
    }
}
