/*
 * Runs a stack of music loops that are told apart only by their mute flags. Start settles which
 * instance survives, then builds and starts the sources; after that the layer calls move
 * currentlyPlaying, and ApplyMutes carries it over to the sources. Effects have sources of their
 * own and never touch the layer count. A count set before Start is lost, because Start puts it
 * back to 1.
 */
#include "prototypes/leftovers/AudioMaster.h"

#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace leftovers {

AudioMaster* AudioMaster::audMast() {
    engine::World* w = engine::World::Current();
    return w ? w->Find<AudioMaster>() : nullptr;
}

void AudioMaster::Start() {
    if (AudioMaster* survivor = audMast(); survivor && survivor != this) {
        // The music of the first one plays on without a restart.
        world().Destroy(gameObject());
        return;
    }
    world().DontDestroyOnLoad(gameObject());
    world().Provide<AudioMaster>(this);
    for (int i = 0; i < kLayers; ++i) {
        auto* s = gameObject()->AddComponent<engine::SoundSource>();
        s->SetClipPath(audioClips[static_cast<size_t>(i)]);
        s->loop = true;
        s->SetMute(i != 0);
        sourceList[static_cast<size_t>(i)] = s;
    }
    // Played in a second loop, once every source has its clip and mute flag, so that setting up
    // the later layers does not delay them against the first.
    for (auto* s : sourceList)
        s->Play();
    currentlyPlaying = 1;
    for (int i = 0; i < kEffects; ++i) {
        auto* s = gameObject()->AddComponent<engine::SoundSource>();
        s->SetClipPath(sfxClips[static_cast<size_t>(i)]);
        sfxSourceList[static_cast<size_t>(i)] = s;
    }
    ready_ = true;
}

void AudioMaster::ApplyMutes() {
    // Until Start has run the source pointers are null, so only the count may change.
    if (!ready_) return;
    // A count of 2 leaves layers 0 and 1 audible and mutes 2 to 8; a count of 0 mutes all nine.
    for (int i = 0; i < kLayers; ++i)
        sourceList[static_cast<size_t>(i)]->SetMute(i >= currentlyPlaying);
}

bool AudioMaster::LayerAudible(int layer) const {
    const engine::SoundSource* s = Layer(layer);
    return s && !s->mute() && s->isPlaying();
}

engine::SoundSource* AudioMaster::Layer(int layer) const {
    return layer >= 0 && layer < kLayers ? sourceList[static_cast<size_t>(layer)] : nullptr;
}

engine::SoundSource* AudioMaster::Effect(int effect) const {
    return effect >= 0 && effect < kEffects ? sfxSourceList[static_cast<size_t>(effect)] : nullptr;
}

void AudioMaster::AddLayer() {
    if (currentlyPlaying >= kLayers) return;
    ++currentlyPlaying;
    ApplyMutes();
}

void AudioMaster::RemoveLayer() {
    if (currentlyPlaying <= 0) return;
    --currentlyPlaying;
    ApplyMutes();
}

void AudioMaster::Default() {
    currentlyPlaying = 2;
    ApplyMutes();
}

void AudioMaster::Custom(int layerAmount) {
    // A button's argument: never trusted as an index.
    if (layerAmount < 0 || layerAmount > kLayers) {
        engine::Log::Warning("AudioMaster.Custom: no layer amount " + std::to_string(layerAmount));
        return;
    }
    currentlyPlaying = layerAmount;
    ApplyMutes();
}

void AudioMaster::PlaySFX(int soundEffect) {
    engine::SoundSource* s = Effect(soundEffect);
    if (!s) {
        engine::Log::Warning("AudioMaster.PlaySFX: no effect " + std::to_string(soundEffect));
        return;
    }
    s->Stop();
    s->Play();
}

void AudioMaster::PlayBirdSFX() {
    if (engine::SoundSource* s = Effect(currentBirdsfx)) {
        s->Stop();
        s->Play();
    }
    // Goes 0, 1, 2 and back to 0, so effects 3 and 4 are reached only through PlaySFX. It advances
    // even when the source does not exist yet.
    currentBirdsfx = (currentBirdsfx + 1) % 3;
}

}  // namespace leftovers
