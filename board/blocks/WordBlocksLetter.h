#pragma once
// One letter block of the letter-block board: an interface object with a
// shadow image, a background image and a letter text, and a transparent touch
// area over its whole square that receives pointer down and pointer enter
// from the interface event system.
//
// A press starts a drag; entering a block while the gate is pressed extends
// the path when the block touches the path's end side by side (never across
// a gap or diagonally), or steps back to it when it is already on the path.
// Found blocks, blocked blocks and every block during a step back ignore
// touches.
//
// The joint pieces and the success and shake looks of found words are made
// by their own parts; ClearAnchor, ResetRect, SuccessAnim, ShakeAnim and
// OnSuccessAnimOver2 pass to the world's IBlockAnimations when there is one.
//
// While picked, a block recolours itself whenever the board's selectNewLetter
// is raised (a block joined or left the drag path).
#include <string>

#include "board/verdict/PickedLetter.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventInterfaces.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class IBlockAnimations;
class LetterVertex;
class WordBlocksLetterLayout;

class WordBlocksLetter : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerEnterHandler,
                         public PickedLetter {
  public:
    // The template of a block view, as the board's pool makes it.
    static constexpr const char* kTemplatePath = "Board/WordBlocksLetter";
    static constexpr float kShuffleMoveSeconds = 0.5f;

    // Registers the block template with the current world (once per world).
    static void RegisterTemplate();

    engine::ui::Text* letterText = nullptr;
    engine::ui::Image* letterBG = nullptr;
    // [0] the plain background, [1] the coloured one (sprite paths; "" = plain rectangle).
    std::string letterBGSprites[2];
    // The contrast of a white letter on a coloured block, and of everything
    // drawn in a word's colour under white text (its bridges, the label).
    static constexpr float kLetterContrast = 4.6f;
    engine::ui::Image* shadowBG = nullptr;
    engine::ui::Image* letterBox2D = nullptr;

    LetterVertex* myLetterVertex = nullptr;
    int selectIndex = -1;
    bool isSelected = false;
    bool isRightWord = false;
    bool isHintWord = false;
    bool DisGestureState = false;
    static constexpr engine::Color defaultColor{71 / 255.0f, 79 / 255.0f, 84 / 255.0f, 1};
    float curLetterOffset = 4;
    float sucessLetterOffset = -25;
    engine::Vector2 curPos;
    engine::Vector2 lastPos;
    bool isAnchor = false;
    int anchorType = 0;
    bool isShakeAnimPlay = false;
    bool isShuffleAnimPlay = false;
    engine::Transform* myRect = nullptr;
    // True while the coloured background image is shown.
    bool coloredBackground = false;

    static inline bool isPickedWordBack = false;
    static constexpr engine::Vector3 rotateV3{0, 0, -360};

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;

    // The letter shown (one grapheme cluster).
    const std::string& Letter() const override;
    void SetLetter(const std::string& letter);

    void AddLetter();
    void SelectWord();
    void SetLetterState(bool selected);
    void UpdateLetterColor();
    void Cancel() override;
    // The background of the block.
    engine::Transform* PickedRect() override;
    void DoWhenErong();
    void SetHintState(bool state);
    void UpdateHintColor(const std::string& word);
    void LoadState();
    void Revert();
    void SetGesture(bool state) { DisGestureState = state; }

    void ClearAnchor();
    void ResetRect(bool showFadeAnim);
    void SuccessAnim();
    void ShakeAnim();
    void OnSuccessAnimOver2();
    // Glides to curPos in 0.5 s, then rebuilds the joints. A new move replaces
    // one under way, so the block always ends on its latest place.
    void ShuffleAnim();

    engine::Color backgroundColor() const;
    engine::Color letterColor() const;

  private:
    bool IgnoresTouch() const;
    engine::Routine StepBack();
    void SetBackground(engine::Color color, bool colored);
    void SetLetterColor(engine::Color color);
    void StopListeningForPathColour();
    void SelectNewLetter();
    IBlockAnimations* Animations() const;
    // The found-word look (white letter on the found word's slot colour).
    void FoundLook();
    void HintLook();
    void PlainLook();

    engine::Connection selectNewLetter_ = 0;
    bool steppingBack_ = false;
    uint64_t shuffleTween_ = 0;
};
