/*
 * Gives each entry in sounds its own sound source in Awake and starts the ambient sound of two
 * scenes in Start. The other calls look an entry up by name through Find and do nothing when there
 * is none.
 */
#include "prototypes/knight/AudioManager.h"

#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace knight {

void AudioManager::Awake() {
    for (Sound& s : sounds) {
        s.source = gameObject()->AddComponent<engine::SoundSource>();
        s.source->SetClipPath(s.clip);
        s.source->SetVolume(volume);
        s.source->pitch = s.pitch;
        s.source->loop = s.loop;
        s.source->spatialBlend = s.spatialBlend;
    }
}

void AudioManager::Start() {
    const std::string& scene = world().activeSceneName();
    if (scene == "Level1") Play("DesertWind");
    if (scene == "Level2") Play("Cemetery");
}

// Until Awake has made the sources no entry is found, so callers can use source unchecked. The
// pointer reaches into sounds and dangles if the vector reallocates.
Sound* AudioManager::Find(const std::string& name) {
    for (Sound& s : sounds) {
        if (s.name == name && s.source) return &s;
    }
    return nullptr;
}

void AudioManager::Play(const std::string& name) {
    Sound* s = Find(name);
    if (!s || s->source->isPlaying()) return;
    s->source->Play();
}

void AudioManager::PlayDelayed(const std::string& name, float seconds) {
    Sound* s = Find(name);
    if (!s || s->source->isPlaying()) return;
    s->source->PlayDelayed(seconds);
}

void AudioManager::PlayCountinuous(const std::string& name) {
    if (Sound* s = Find(name)) s->source->Play();
}

void AudioManager::Pause(const std::string& name) {
    if (Sound* s = Find(name)) s->source->Pause();
}

}  // namespace knight
