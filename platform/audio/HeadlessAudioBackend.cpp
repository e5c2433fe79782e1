/*
 * Keeps a log of started clips and a clock for each voice. Play adds to both, Update ages the
 * voices and drops those that have run their length, and IsPlaying only asks whether a voice is
 * still in the map. Without Update calls a voice therefore plays until it is stopped.
 */
#include "platform/audio/HeadlessAudioBackend.h"

#include <iterator>
#include <optional>

#include "platform/audio/AudioFileInfo.h"

namespace engine {

AudioClipHandle HeadlessAudioBackend::LoadClip(const std::string& path) {
    std::optional<AudioFileInfo> info = ReadAudioFileInfo(path);
    if (!info) return nullptr;
    return std::make_shared<AudioClip>(info->name, info->lengthSeconds);
}

VoiceId HeadlessAudioBackend::Play(const AudioClip& clip, const VoiceRequest& request) {
    // At 4096 entries the oldest 2048 go at once, so the cost of shifting the rest is paid rarely
    // and not on each start.
    if (played_.size() >= kMaxRecorded)
        played_.erase(played_.begin(), played_.begin() + kMaxRecorded / 2);
    played_.push_back({clip.name(), request.source, request.loop});
    VoiceId voice = nextVoice_++;
    voices_[voice] = Voice{clip.length(), 0, request.loop};
    return voice;
}

void HeadlessAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void HeadlessAudioBackend::SetVolume(VoiceId voice, float volume) {}

bool HeadlessAudioBackend::IsPlaying(VoiceId voice) const {
    return voices_.contains(voice);
}

void HeadlessAudioBackend::Update(float unscaledDeltaTime) {
    if (unscaledDeltaTime <= 0) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (!voice.loop) voice.elapsed += unscaledDeltaTime;
        // A clip of length 0 plays until the first update with a positive time.
        bool finished = !voice.loop && voice.elapsed >= voice.length;
        it = finished ? voices_.erase(it) : std::next(it);
    }
}

std::vector<std::string> HeadlessAudioBackend::PlayedNames() const {
    std::vector<std::string> names;
    names.reserve(played_.size());
    for (const PlayedSound& sound : played_)
        names.push_back(sound.clip);
    return names;
}

}  // namespace engine
