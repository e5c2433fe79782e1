#pragma once
// One letter key of the word-search grid: a square view of KeySize with a
// letter text and a round touch area (radius KeySize / 2) that receives
// pointer down and pointer enter through the interface's event system. A
// press starts the selection line on the key; entering another key with the
// pointer held extends the line towards it.
//
// The key shows the board's letter states: black, grey once the fan tool took
// a filler out of play, white when it is the first key of a hinted word (on
// its hint mark). The letter is one grapheme cluster, shown in upper case by
// the rules of the game's language.
//
// Touch is refused (disableGesture) while a popup or a guide other than the
// first-play guides is up, while the play view leaves and once the level's
// last word is found or the level is complete; taking the key from the pool
// clears the refusal. The popup, guide and play-view notifications reach the
// key from the tray, which wires every key it makes; they count only while
// the key is active.
//
// On the selection line the key joins the drag verdict's pick list
// (SelectWord), so that the verdict judges the drawn word.
#include <array>
#include <string>

#include "board/marks/Point.h"
#include "board/verdict/PickedLetter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventInterfaces.h"

namespace engine::ui {
class CircleTouchArea;
class Text;
}  // namespace engine::ui

class WordGestureReceiver : public engine::Component,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerEnterHandler,
                            public PickedLetter {
  public:
    static constexpr const char* kTemplatePath = "SearchBoard/Key";
    // Font size by LineSizeIndex: grids 4 to 10 wide.
    static constexpr std::array<int, 7> FontSize = {140, 110, 100, 87, 75, 70, 65};
    static constexpr engine::Color kBlack{0, 0, 0, 1};

    // Registers the key template with the current world (once per world).
    static void RegisterTemplate();

    // --- scene values ---------------------------------------------------------------
    engine::ui::Text* letterText = nullptr;
    engine::ui::CircleTouchArea* collider = nullptr;

    // --- state ------------------------------------------------------------------------
    std::string character;
    Point point;
    bool isRandLetter = false;
    bool unused = false;
    bool isComplete = false;
    int HintColorIndex = -1;
    bool useHintColor = false;
    bool isMoving = false;
    bool didAddToList = false;
    bool textColorIsBlack = true;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;

    // PickedLetter: the key's letter; Cancel restores its colour; its rect.
    const std::string& Letter() const override { return character; }
    void Cancel() override;
    engine::Transform* PickedRect() override { return transform(); }

    void Init(const std::string& key, bool randLetter);
    void SetPointXY(int x, int y);
    bool SetUnusedState();
    void HintWhiteColor();
    void Select() { HintWhiteColor(); }
    void ResetHintColor(const std::string& word);
    void RearrangeLetter(engine::Transform* target);
    void Shake();
    void SelectWord();
    void TryUnSelectWord();

    bool disableGesture() const { return _dg; }
    void SetDisableGesture(bool value) { _dg = value; }
    void SetState(bool state) { _dg = state; }
    void EnableButton() { _dg = false; }
    void DisableButtonFor(float delay);
    void disableButtonOnGameComplete() { _dg = true; }
    void OnViewWillDisappear() { _dg = true; }
    void onPopupViewOnScreen() { _dg = true; }
    void onPopupViewClear() { _dg = false; }
    void onGuideViewPresent(const std::string& type);
    void onGuideViewDismiss(const std::string& type);

    engine::Color letterColor() const;

  private:
    void SetLetterColor(engine::Color color);

    bool _dg = false;
};
