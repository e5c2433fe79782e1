/*
 * Ties an AudioSource to a component's life cycle and adds delayed start and pause. Volume and
 * mute set before the AudioSource exists wait in fields and are applied when it is made. Update
 * counts a pending delay down, and a negative delayLeft_ means that none is pending. Disabling the
 * component stops its sounds and forgets any delay or pause.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/AudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

// The source keeps the backend it is made with, so a later AudioOutput::Use does not reach it.
AudioSource& SoundSource::Source() {
    if (!source_) {
        source_ =
            std::make_unique<AudioSource>(AudioOutput::Of(world()).backend(), gameObject()->name());
        source_->SetVolume(volume_);
        source_->SetMute(mute_);
    }
    return *source_;
}

void SoundSource::SetClipPath(const std::string& path) {
    clip = AudioOutput::Of(world()).Clip(path);
}

void SoundSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
    if (source_) source_->SetVolume(volume_);
}

void SoundSource::SetMute(bool mute) {
    mute_ = mute;
    if (source_) source_->SetMute(mute_);
}

void SoundSource::StartNow() {
    delayLeft_ = -1;
    paused_ = false;
    AudioSource& s = Source();
    s.SetClip(clip);
    s.SetLoop(loop);
    s.Play();
}

void SoundSource::Play() {
    StartNow();
}

void SoundSource::PlayDelayed(float seconds) {
    if (seconds <= 0) {
        StartNow();
        return;
    }
    if (source_) source_->Stop();
    paused_ = false;
    delayLeft_ = seconds;
}

void SoundSource::Stop() {
    delayLeft_ = -1;
    paused_ = false;
    if (source_) source_->Stop();
}

void SoundSource::Pause() {
    // The stand-in cannot hold a voice still: a pause stops it and a resume
    // starts the clip again.
    if (!isPlaying()) return;
    paused_ = true;
    // A pending delay is dropped, so UnPause starts the clip at once and does not wait out the
    // rest.
    delayLeft_ = -1;
    // This cuts one-shots too, and only the main clip comes back on UnPause.
    if (source_) source_->Stop();
}

void SoundSource::UnPause() {
    if (paused_) StartNow();
}

void SoundSource::PlayOneShot(const AudioClipHandle& oneShot, float volumeScale) {
    if (oneShot) Source().PlayOneShot(oneShot, volumeScale);
}

bool SoundSource::isPlaying() const {
    // A clip still waiting for its delay counts as playing, which also lets Pause act on it.
    if (delayLeft_ >= 0) return true;
    return source_ && source_->IsPlaying();
}

void SoundSource::PlayClipAtPoint(const AudioClipHandle& clip, Vector3 position, float volume) {
    if (!clip) return;
    World& w = World::Get();
    GameObject* o = w.CreateGameObject("One shot audio");
    o->transform()->SetPosition(position);
    auto* s = o->AddComponent<SoundSource>();
    s->clip = clip;
    s->SetVolume(volume);
    s->Play();
    // Destroying the object stops its voice, so it is kept for the clip's length, or 0.05 for
    // clips shorter than that.
    w.Destroy(o, std::max(0.05f, clip->length()));
}

void SoundSource::Awake() {
    Source();
}

void SoundSource::Start() {
    if (playOnAwake && clip) Play();
}

void SoundSource::Update() {
    if (delayLeft_ < 0) return;
    delayLeft_ -= world().time().unscaledDeltaTime;
    if (delayLeft_ < 0) StartNow();
}

void SoundSource::OnDisable() {
    Stop();
}

void SoundSource::OnDestroy() {
    // The AudioSource destructor stops the voices that are left.
    source_.reset();
}

}  // namespace engine
