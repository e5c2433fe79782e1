/*
 * Gives a world its sound backend and a cache of clips by path, and runs the recorder's clock at
 * the end of each frame while no application backend is set.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/res/Resources.h"

namespace engine {

AudioOutput::AudioOutput(World& world) : world_(world) {
    // The application advances its own device; the recorder is ours.
    hook_ = world_.AddHook(FramePhase::EndOfFrame, [this] {
        if (!backend_) recorder_.Update(world_.time().unscaledDeltaTime);
    });
}

AudioOutput::~AudioOutput() {
    world_.RemoveHook(hook_);
}

AudioOutput& AudioOutput::Of(World& world) {
    return world.System<AudioOutput>();
}

void AudioOutput::Use(IAudioBackend* backend) {
    backend_ = backend;
    // Cached clips hold data made by the previous backend, so the new one must load its own.
    clips_.clear();
}

AudioClipHandle AudioOutput::Clip(const std::string& path) {
    const auto cached = clips_.find(path);
    if (cached != clips_.end()) return cached->second;
    AudioClipHandle clip;
    if (const auto file = Resources::Locate(path, {".wav", ".ogg"})) {
        clip = backend().LoadClip(file->string());
    } else {
        Log::Warning("Sound clip " + path + " is missing");
    }
    // A failed load is cached too, so a missing clip is looked up and warned about once until Use
    // clears the cache.
    clips_[path] = clip;
    return clip;
}

}  // namespace engine
