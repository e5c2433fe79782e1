#pragma once
// The letter flight of a found word of the word-search board: one text per
// letter leaves the key it was picked on (the drag verdict's pick list, in
// line order) and lands on its own letter of the word's entry in the
// target-word list, shrinking on the way (0.8 s, each letter 0.03 s after the
// one before); every landing greys the entry, the last one ends the flight.
// While letters fly, screen switches wait (the hub's word animation events);
// when the word completed the level, the end of the flight raises the hub's
// OnAddWordAnimationComplete, which ends the level.
//
// A word has as many flying letters as the scene gives texts, keys picked and
// letters in the word, whichever is fewest. A flight that starts while
// another flies ends that one first, so every entry is greyed and every
// completion runs once.
#include <functional>
#include <vector>

#include "platform/engine/Math.h"
#include "toolkit/singleton/SingleInstance.h"

namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui
class GamePuzzleWord;

class FlyWordController : public SingleInstance<FlyWordController> {
  public:
    static constexpr float kFlightSeconds = 0.8f;
    static constexpr float kLetterDelay = 0.03f;

    // --- scene values ----------------------------------------------------------------
    std::vector<engine::ui::Text*> wordText;
    std::vector<engine::Transform*> wordTextRect;
    engine::ui::Canvas* canvas = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void AnimationWordToCell(GamePuzzleWord* puzzleWord, std::function<void()> completion);
    void ResetWordText();
    void DisableAllWordContainers();
    // The world position of letter `charIndex` (from 1) of a laid-out text; the
    // text's own origin when there is no such letter.
    static engine::Vector3 GetPosAtText(const engine::ui::Canvas* canvas,
                                        const engine::ui::Text* text, int charIndex);

    bool flying() const { return flying_; }

  private:
    void Land(size_t letter);
    void EndFlight();

    bool flying_ = false;
    uint64_t entrySerial_ = 0;
    size_t letters_ = 0;
    bool levelDone_ = false;
    std::function<void()> completion_;
};
