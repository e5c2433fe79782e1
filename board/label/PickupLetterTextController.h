#pragma once
// The picked-word label above the letter-block board: while the player drags
// it shows the letters picked so far on a background in the colour that the
// word will take if it is found; after the verdict it clears (0.1 s after a
// new word, 0.5 s after a wrong or an already-found word, with their
// animations); while a word is revealed whole it shows that word whenever it
// has nothing else to show.
//
// Before the first frame it joins the verdict events of PickupedLetterHandler
// (picked text, new level word and new bonus word, found-before word, wrong
// word) for its life. The play view's will-disappear, the popups and the
// guides reach it from the screens (ScreenNotifications); popups and guides
// count only while it is enabled.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
class UIGradient;
}  // namespace engine::ui

class PickupLetterTextController : public engine::Component {
  public:
    static constexpr float kCorrectResetDelay = 0.1f;
    static constexpr float kVerdictResetDelay = 0.5f;

    // The label now shown; null when none.
    static PickupLetterTextController* Current();

    // --- scene values ------------------------------------------------------------------
    engine::GameObject* PickupLetterTray = nullptr;
    engine::ui::Image* textBackground = nullptr;
    engine::ui::Text* pickupLetterText = nullptr;
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* correctAnimation = nullptr;
    engine::GameObject* wrongAnimation = nullptr;
    engine::ui::UIGradient* uIGradient = nullptr;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::string& pickupWord() const { return _pickupWord; }
    void SetPickupWord(const std::string& value);

    void UpdatePickupWord(const std::string& word);
    void PickupCorrectWord(const std::string& word);
    void PickupExistedWord(const std::string& word);
    void PickupWrongWord();
    void ResetPickupWord();
    void onSwipeInterrupt() { ResetPickupWord(); }
    void UpdatePickupTextBG() { ColorLabel(); }
    void StopAnimation();
    void OnViewWillDisappear() { SetPickupWord(""); }
    void onGuideViewPresent(const std::string& type);
    void onGuideViewDismiss(const std::string& type);

  private:
    void ColorLabel();
    void SetOpacity(float alpha);
    void HideAnimations();
    static void ForgetWholeWord(const std::string& word);

    std::string _pickupWord;
};
