#pragma once
// One entry of the target-word list: the word on a small plate. A found
// word's entry turns grey; a hinted word's entry gets a coloured plate (the
// word's mark colour) with a white text; finding a word again shakes its entry
// (the shake object is switched off and on).
#include <string>

#include "platform/engine/Component.h"

namespace engine::ui {
class Image;
class ParticleEmitter;
class Text;
}  // namespace engine::ui

class GamePuzzleWord : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "SearchBoard/PuzzleWord";
    static constexpr float kExtraWidth = 50;
    static constexpr float kHeight = 80;

    // Registers the entry template with the current world (once per world).
    static void RegisterTemplate();

    // --- scene values ------------------------------------------------------------
    engine::ui::Text* WordText = nullptr;
    engine::Transform* rt = nullptr;
    engine::GameObject* btn = nullptr;
    engine::GameObject* shakeAnimationObject = nullptr;
    engine::ui::Image* BG = nullptr;
    engine::ui::ParticleEmitter* Sprea = nullptr;

    // --- state ---------------------------------------------------------------------
    std::string Puzzle;
    bool isReveal = false;
    bool isAboutToReveal = false;
    int ColorIndex = -1;
    bool haveHint = false;
    bool starDurateAnimation = false;

    void Awake() override;

    void SetContent(const std::string& word);
    void Hint();
    void SetViewToFillLetter();
    void MarkAsRevealBeforeAnimationComplete() { isAboutToReveal = true; }
    void shakeAnimation();
    void CompleteEffect();
    void AnimateStar(float) {}
};
