#pragma once
// The selection line of the word-search grid: while the player drags, one
// straight line from the key where the drag started to the key it reaches
// now, always along one of the eight grid directions (TargetPointModel snaps
// the key under the pointer onto them). One instance, published while it
// lives; the line itself (a two-point drawer on a child object) is hidden
// until the first press and again when the finger leaves the screen.
//
// The drawn line is the drag's pick: a press clears the drag verdict's pick
// list and puts the start key in it; each change of the line's end clears it
// and puts in every key from the start to the new end along the line, in that
// order (SelectWord of each key). On release the verdict
// (PickupedLetterHandler) judges the word those keys spell, exactly as it
// judges a drag over letter blocks. The slide sound reads the number of keys
// picked; lines of more than seven keys play the sound of seven.
//
// Points are in the keys' frame: the line's object sits where the keys'
// anchored positions start (the top-left corner of the keys' parent).
#include "board/marks/Point.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace engine::ui {
class LineRenderer;
}
class WordGestureReceiver;

class GUILinePath : public engine::Component {
  public:
    static constexpr float kReferenceKeySize = 250;
    static constexpr float kNarrowScreen = 0.625f;
    static constexpr int kLastSlideSound = 7;

    static inline GUILinePath* m_Instance = nullptr;
    static GUILinePath* Instance() { return m_Instance; }

    static inline Point StartPoint;
    static inline Point EndPoint;
    static inline engine::ObjectId StartLetter;
    static inline engine::ObjectId EndLetter;
    static inline int Dir = 0;

    // --- scene values ------------------------------------------------------------
    engine::ui::LineRenderer* Line = nullptr;
    // The line's width at a width multiplier of 1.
    float baseWidth = 200;

    bool isFirst = true;
    float prop = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void TouchDown(Point point);
    void TouchMove(Point point);
    void ResetLine();
    void SetLineSize();
    void UpdateLine();
    bool invalidPoint(Point point) const;

    // The keys at the two ends (null when none).
    static WordGestureReceiver* StartKey();
    static WordGestureReceiver* EndKey();
    bool lineShown() const;
    // The width multiplier of the last SetLineSize.
    float widthMultiplier() const { return widthMultiplier_; }

  private:
    void ShowLine(bool shown);

    float widthMultiplier_ = 1;
};
