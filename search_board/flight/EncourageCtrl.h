#pragma once
// The praise ribbon: three found words counted within six seconds of the
// first of them show a random cheer on a ribbon that slides out, with
// fireworks. Nothing counts found words in this build (CrossWordCount has no
// caller); the ribbon sits in the scene, ready.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "toolkit/singleton/SingleInstance.h"

namespace engine::ui {
class ParticleEmitter;
class Text;
}  // namespace engine::ui

class EncourageCtrl : public SingleInstance<EncourageCtrl> {
  public:
    static constexpr int Limit = 6;
    static constexpr std::array<const char*, 6> EncourageStrs = {
        "GOOD!", "GREAT!", "BRAVO!", "EXCELLENT!", "AMAZING!", "UNBELIEVABLE!"};
    static constexpr float kTextFadeSeconds = 2;
    static constexpr float kRibbonSeconds = 2;
    static constexpr float kFireworkGap = 0.5f;

    // --- scene values ---------------------------------------------------------------
    engine::Transform* Ribbon = nullptr;
    engine::ui::Text* EncourageText = nullptr;
    engine::Transform* TextRt = nullptr;
    std::vector<engine::ui::ParticleEmitter*> Firework;

    float lastTime_0 = 0;
    float lastTime_1 = 0;
    bool isPlaying = false;
    engine::Vector2 RabbonAnchor{-28, -215};
    engine::Vector2 TextAnchor{0, -207};

    void Awake() override;

    void CrossWordCount();
    void Play();
    void RibbonPosChange();
    // Anchors by screen shape, grid shape and banner (nothing calls it).
    void LayoutChange(bool squareGrid);
    engine::Routine ParticlePlay();
};
