#pragma once
// Collects the blocks picked during a drag, announces the picked text while
// the drag goes on, and on release gives the verdict: a new level word, a
// level word found before, a bonus word, or a wrong word. Owns the verdict
// events and the in-level combo count (stored under
// "temp_Playing_BrilliancePointKey").
//
// The text of a drag is the letter (one grapheme cluster) of each picked block in
// pick order; the verdict compares it in upper case by the rules of the
// level's language.
//
// New level word: onPickupNewLevelWord, then MatchedWordHandler.AddWord, then
// cleanWords, which releases the picked blocks with their success or shake
// animation. The listeners of onPickupNewLevelWord run in a fixed order that
// the found-word sequence depends on, whoever subscribes first; each takes
// its NewLevelWordOrder:
//   Board         - the board controller's found-word handler (colour slot,
//                   found marks, wrong-path repair, save);
//   MarksAndLabel - the found-word marks and the picked-word label, which read
//                   what the board handler set (the mark rectangle);
//   Blocks        - every letter block and word-search key.
// Within one order listeners run in the order they were added.
//
// onPickupCorrectWord: during the first-play tutorial its two listeners run
// in a fixed order (CorrectWordOrder): the tutorial's finger and word layers
// let go of the word just found before the tutorial's view begins the next
// step, which lifts the next word.
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "toolkit/singleton/SingleInstance.h"

class WordBlocksLetter;

struct NewLevelWordOrder {
    static constexpr int Board = 0;
    static constexpr int MarksAndLabel = 1;
    static constexpr int Blocks = 2;
};

struct CorrectWordOrder {
    static constexpr int TutorialAnim = 0;
    static constexpr int TutorialView = 1;
};

class PickupedLetterHandler : public SingleInstance<PickupedLetterHandler> {
  public:
    static constexpr const char* kComboKey = "temp_Playing_BrilliancePointKey";

    std::vector<WordBlocksLetter*> pickupedWords;
    // Normally empty; a tutorial sets the one word that may be spelled.
    std::string RequestMatchWord;
    int tempBrillianceComboPoint = 0;

    engine::Event<const std::string&> onPickupWordChange;
    engine::Event<> onPickupCorrectWord;
    engine::Event<> onPickupWrongWord;
    engine::Event<const std::string&> onPickupNewLevelWord;
    engine::Event<const std::string&> onPickupExistedLevelWord;
    engine::Event<const std::string&> onPickupNewDictionaryWord;
    engine::Event<const std::string&> onPickupExistedDictionaryWord;
    engine::Event<> onWordLengthWrong;

    void Start() override;
    void OnDestroy() override;

    int tempPlayingBrilliancePoint() const;
    void SetTempPlayingBrilliancePoint(int value);

    void AddWord(WordBlocksLetter* block);
    void pickupWordChange();
    void removeWord(int index);
    void removeWord();
    // Drops one block from the pick list without cancelling it (a step back).
    void Forget(WordBlocksLetter* block);
    void cleanWords();
    void onSwipeInterrupt();
    void onGuideViewPresent(const std::string& type);
    void CheckOnFingerLeftScreen();
    void Combo() { SetTempPlayingBrilliancePoint(tempPlayingBrilliancePoint() + 1); }
    void SyncTempBrilliancePointOnLevelCompleted() { SetTempPlayingBrilliancePoint(0); }

    // The picked text: first letter of each picked block, unchanged in case.
    std::string PickedText() const;

    void PickupCorrectWord() { onPickupCorrectWord.Raise(); }
    void PickupWrongWord() { onPickupWrongWord.Raise(); }
    void PickupNewLevelWord(const std::string& word) { onPickupNewLevelWord.Raise(word); }
    void PickupExistedLevelWord(const std::string& word) { onPickupExistedLevelWord.Raise(word); }
    void PickupNewDictionaryWord(const std::string& word) { onPickupNewDictionaryWord.Raise(word); }
    void PickupExistedDictionaryWord(const std::string& word) {
        onPickupExistedDictionaryWord.Raise(word);
    }
    void WordLengthWrong() { onWordLengthWrong.Raise(); }

  private:
    void Wrong();
    void JudgeTutorialWord(const std::string& word);
    void JudgeLevelWord(const std::string& word);
    void JudgeBonusWord(const std::string& word);
    void NewWordSteps(const std::string& word);
};
