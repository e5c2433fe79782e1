#pragma once
// The first-play tutorial's steps: for each of the first level's words in
// turn only that word counts as a correct pick (PickupedLetterHandler's
// RequestMatchWord) and only its blocks take gestures, lifted above the
// overlay (GuideBoard::EnableGuideWord); a line of text names the word; a
// finger keeps sliding along the word's path, from its first cell to the cell
// where it turns and on to its last (GuideFingerPoints).
//
// Index counts the steps begun by this tutorial (0 when it starts; step k
// asks for word k - 1). A word found before its step comes (the player may
// find words before the tutorial appears) is passed over, so the tutorial
// never waits for a word that can no longer be picked.
//
// The finger's parent is placed over the board at each step, with 231 units
// to one cell, so that the table's anchored positions land on the cells.
//
// OnWordMatch hears the verdict's correct word (order CorrectWordOrder::
// TutorialAnim, before the tutorial's view starts the next step) for the
// tutorial's life.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "platform/tween/SequenceHandle.h"
#include "state/data/WordLevel.h"

class WordBlocksLetterLayout;

class GuideAnim : public engine::Component {
  public:
    static constexpr float kToMiddleSeconds = 0.5f;
    static constexpr float kToEndSeconds = 1.5f;
    static constexpr const char* kColorOpen = "<color=\"#ea20bc\">";
    static constexpr const char* kColorClose = "</color>";
    // The third step's Arabic text names its word by this placeholder.
    static constexpr const char* kArabicPlaceholder = "لعبلعبلعبلعب";

    engine::ObjectId content;  // the line of text
    engine::ObjectId Figer;    // the finger
    engine::SequenceHandle fingerSqe;
    engine::Vector2 StartRt, MiddleRt, EndRt;
    int Index = 0;
    int wordIndex = 0;
    engine::ObjectId GamePanel;

    void Start() override;
    void OnDestroy() override;

    // Back to the first step (every tutorial starts here).
    void Restart();
    // Begins the next step.
    void Play();
    void SetHole();
    void SetContentText();
    void OnWordMatch();
    // Every word of the first level has had its step.
    bool GuideOver() const;
    // A word of the first level from Index on is still to be found.
    bool HasStepLeft() const;
    void SetPanel();

    // The first level's words (none when there is no level list).
    static const LevelWords& FirstLevelWords();
    // The text of step `step` (1 to 3) naming `word`.
    static std::string StepText(int step, const std::string& word);

  private:
    void PlaceFingerFrame(WordBlocksLetterLayout& board);
    void PlayFinger();
    bool subscribed_ = false;
};
