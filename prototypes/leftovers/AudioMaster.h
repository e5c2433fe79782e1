#pragma once
// Layered music: nine looping layers started together, of which the first
// `currentlyPlaying` are audible (the rest play muted, so all stay in
// step), plus five effects. The first one survives scene loads; a later
// one removes itself.
#include <array>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class SoundSource;
}

namespace leftovers {

class AudioMaster : public engine::Component {
  public:
    static constexpr int kLayers = 9;
    static constexpr int kEffects = 5;

    // The surviving instance (a world service), or null.
    static AudioMaster* audMast();

    std::array<std::string, kLayers> audioClips;  // clip resource paths
    std::array<std::string, kEffects> sfxClips;
    int currentlyPlaying = 1;
    int currentBirdsfx = 0;

    void Start() override;
    void AddLayer();
    void RemoveLayer();
    void Default();
    // Layers below `layerAmount` audible; an amount outside 0..9 changes nothing.
    void Custom(int layerAmount);
    // Restarts effect `soundEffect`; an index outside 0..4 plays nothing.
    void PlaySFX(int soundEffect);
    void PlayBirdSFX();

    bool LayerAudible(int layer) const;
    engine::SoundSource* Layer(int layer) const;
    engine::SoundSource* Effect(int effect) const;

  private:
    void ApplyMutes();
    std::array<engine::SoundSource*, kLayers> sourceList{};
    std::array<engine::SoundSource*, kEffects> sfxSourceList{};
    bool ready_ = false;
};

}  // namespace leftovers
