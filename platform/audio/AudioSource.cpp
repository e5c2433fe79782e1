/*
 * Turns the calls on one source into voices on the backend and remembers their ids, so that
 * volume, mute and Stop can reach them later. Play keeps a single main voice, while PlayOneShot
 * adds to a list. Finished entries leave that list on the next one-shot or volume change, not at
 * the moment a sound ends.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <utility>

namespace engine {

AudioSource::AudioSource(IAudioBackend& backend, std::string name)
    : backend_(backend), name_(std::move(name)) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!clip_) return;
    if (mainVoice_ != kNoVoice) backend_.Stop(mainVoice_);
    mainVoice_ = backend_.Play(*clip_, VoiceRequest{name_, loop_, EffectiveVolume(1)});
    // SetClip can replace clip_ during play, so the voice keeps its own handle to the clip it
    // started with.
    mainVoiceClip_ = mainVoice_ == kNoVoice ? nullptr : clip_;
}

void AudioSource::PlayOneShot(const AudioClipHandle& clip, float volumeScale) {
    if (!clip) return;
    DropFinishedOneShots();
    float scale = std::max(volumeScale, 0.0f);
    VoiceId voice = backend_.Play(*clip, VoiceRequest{name_, false, EffectiveVolume(scale)});
    // The scale is stored without volume or mute, so ApplyVolume can work out the level afresh
    // after either changes.
    if (voice != kNoVoice) oneShots_.push_back({voice, scale, clip});
}

void AudioSource::Stop() {
    if (mainVoice_ != kNoVoice) backend_.Stop(mainVoice_);
    mainVoice_ = kNoVoice;
    mainVoiceClip_.reset();
    for (const OneShot& shot : oneShots_)
        backend_.Stop(shot.voice);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    if (mainVoice_ != kNoVoice && backend_.IsPlaying(mainVoice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [this](const OneShot& shot) { return backend_.IsPlaying(shot.voice); });
}

float AudioSource::EffectiveVolume(float scale) const {
    if (mute_) return 0;
    // The product is capped: volume 0.5 with scale 3 gives 1, not 1.5.
    return std::min(volume_ * scale, 1.0f);
}

void AudioSource::ApplyVolume() {
    if (mainVoice_ != kNoVoice) backend_.SetVolume(mainVoice_, EffectiveVolume(1));
    DropFinishedOneShots();
    for (const OneShot& shot : oneShots_)
        backend_.SetVolume(shot.voice, EffectiveVolume(shot.scale));
}

void AudioSource::DropFinishedOneShots() {
    std::erase_if(oneShots_,
                  [this](const OneShot& shot) { return !backend_.IsPlaying(shot.voice); });
}

}  // namespace engine
