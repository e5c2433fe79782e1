#pragma once
// One cell of the older letter grid: its letter is hidden until revealed. The
// cell shows its origin colour (hidden), its filled colour with the letter
// (revealed), an attention frame, and a star for a bonus word; it scales in
// when the play view appears and slides away when it leaves. Nothing in the
// game creates or drives a cell beyond its own subscription to the play
// view's leaving (search_board::HearScreens); Make builds one.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "search_board/older/LetterGridState.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

class GameLetterGridCell : public engine::Component {
  public:
    static constexpr int kGuideSortingOrder = 12;
    static constexpr int kGuideStarSortingOrder = 13;

    // A cell object under `parent`, `size` wide, at its origin state.
    static GameLetterGridCell* Make(engine::Transform* parent, float size);

    LetterGridState gridState = LetterGridState::origin;
    std::string Letter;
    engine::Color originColor{0.85f, 0.85f, 0.85f, 1};
    engine::Color filledColor = engine::Color::white();
    bool isStarWord = false;
    engine::ui::Image* GridImage = nullptr;
    engine::ui::Image* TipsFrameImage = nullptr;
    engine::ui::Image* StarBonusImage = nullptr;
    engine::ui::Text* LetterText = nullptr;
    engine::GameObject* btn = nullptr;
    engine::GameObject* shakeAnimationObject = nullptr;
    engine::Transform* viewRect = nullptr;
    engine::ui::CanvasGroup* viewCanvas = nullptr;
    bool isReveal = false;
    bool isAboutToReveal = false;
    bool starDurateAnimation = false;
    float animateDuration = 0.65f;

    void OnDisable() override;

    void SetViewToOrigin(const std::string& letter, engine::Color fillColor, bool isBonus);
    void SetViewToFillLetter();
    void SetViewToAttention();
    void Hint();
    void PlayHintAnimation();
    void MarkAsRevealBeforeAnimationComplete() { isAboutToReveal = true; }
    void SetIsStarWord();
    void shakeAnimation();
    void Reset();
    engine::Transform* View() const { return viewRect; }
    void AnimateStar(float) {}
    void ShowWordExplanationAcrossThisGrid() {}
    void ViewWillAppear();
    void ViewWillDisappear();
    void SetViewForGuideAppear();
    void SetViewForGuideDismiss();

  private:
    engine::Color HiddenColor() const;
    static void SetOwnLayer(engine::GameObject* object, bool own, int order);
};
