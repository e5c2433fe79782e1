#pragma once
// The knight scenes' named-sound player: one sound source per listed sound,
// made when the object is created, and the level's ambient sound ("Level1":
// "DesertWind", "Level2": "Cemetery") started before the first frame.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class SoundSource;
}

namespace knight {

struct Sound {
    std::string name;
    std::string clip;  // resource path
    bool loop = false;
    float spatialBlend = 0.8f;
    float pitch = 1;
    engine::SoundSource* source = nullptr;
};

class AudioManager : public engine::Component {
  public:
    std::vector<Sound> sounds;
    float volume = 1;

    void Awake() override;
    void Start() override;

    // Plays the first sound of that name unless it is playing (a delayed play
    // that waits counts as playing, so a caller asking every frame does not
    // keep pushing it back).
    void Play(const std::string& name);
    void PlayDelayed(const std::string& name, float seconds);
    // Plays it from its start, restarting it when it plays.
    void PlayCountinuous(const std::string& name);
    void Pause(const std::string& name);

  private:
    Sound* Find(const std::string& name);
};

}  // namespace knight
