#pragma once
// The wind of the fan tool: a particle effect, then ten streaks (copies of
// the streak template under the effect), each 200..299 high at a height of
// -400..399, sliding right by its own width in 1 s after a random 0..2 s
// delay and destroyed when it arrives.
#include <string>

#include "platform/engine/Component.h"

namespace engine::ui {
class ParticleEmitter;
}

class FanEffectCtrl : public engine::Component {
  public:
    static constexpr const char* kStreakTemplatePath = "SearchBoard/FanStreak";
    static constexpr int kStreaks = 10;

    // Registers the placeholder streak template with the current world (once).
    static void RegisterTemplate();

    std::string streakTemplate = kStreakTemplatePath;
    engine::ui::ParticleEmitter* particle = nullptr;

    void Play();
};
