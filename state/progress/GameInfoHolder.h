#pragma once
// The level in play: restored from the saved order before the first frame,
// moved on to the next level by the level-complete screen. Every reader copes
// with "no level" (currentLevel() is nullptr until a level is restored, for
// example when the level list is empty).
//
// GoToNextLevel raises onBeforeGotoNextLevel first (the in-level hub passes it
// on as its own before-next-level event).
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "state/data/WordLevel.h"
#include "toolkit/singleton/SingleInstance.h"

class GameInfoHolder : public SingleInstance<GameInfoHolder> {
  public:
    int lastUnlockLevel = 0;
    std::string lastSeriesName;
    std::string lastChapterName;
    engine::Event<> onUnlockNewSeries;
    engine::Event<> onUnlockNewChapter;
    engine::Event<> onCurrentLevelChange;
    engine::Event<> onBeforeGotoNextLevel;

    void Start() override;

    // The level in play; nullptr when there is none.
    const WordLevel* currentLevel() const { return _currentLevel ? &*_currentLevel : nullptr; }
    // Moving to a level of another order stores the order, runs the found-word
    // and bonus-word resets and raises onCurrentLevelChange first.
    void SetCurrentLevel(const WordLevel& level);
    // The level just completed; nullptr when none.
    const WordLevel* completedLevel() const {
        return _completedLevel ? &*_completedLevel : nullptr;
    }

    // Makes the level of the stored order current; an order beyond the list
    // (a shorter level list of another language) gives the last level.
    void RestorePlayingLevel();
    void saveCompletedLevelInfo();
    void GoToNextLevel();
    void GoToChapterSelectAction() {}
    void UnlockNewSeries() { onUnlockNewSeries.Raise(); }
    void UnlockNewChapter() { onUnlockNewChapter.Raise(); }

  private:
    std::optional<WordLevel> _currentLevel;
    std::optional<WordLevel> _completedLevel;
};
