#pragma once
// The sound device of a world (World::System<AudioOutput>): the backend the
// application opened, or, when it gave none (tests, tools), a recorder of
// its own that plays nothing. Clips are loaded by resource path and cached.
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/IAudioBackend.h"
#include "platform/engine/WorldSystem.h"

namespace engine {

class World;

class AudioOutput : public WorldSystem {
  public:
    explicit AudioOutput(World& world);
    ~AudioOutput() override;

    static AudioOutput& Of(World& world);

    // Not owned; must outlive the world's sound sources. Null goes back to
    // the recorder.
    void Use(IAudioBackend* backend);
    IAudioBackend& backend() { return backend_ ? *backend_ : recorder_; }
    // The recorder (what played while no device was given).
    HeadlessAudioBackend& recorder() { return recorder_; }

    // The clip at a resource path without extension ("AudioClip/click");
    // empty, with a warning, when it is missing.
    AudioClipHandle Clip(const std::string& path);

  private:
    World& world_;
    IAudioBackend* backend_ = nullptr;
    HeadlessAudioBackend recorder_;
    std::map<std::string, AudioClipHandle> clips_;
    uint64_t hook_ = 0;
};

}  // namespace engine
