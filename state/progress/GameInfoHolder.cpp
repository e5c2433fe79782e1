#include "state/progress/GameInfoHolder.h"

#include <algorithm>

#include "state/data/LevelData.h"
#include "state/progress/GameData.h"

void GameInfoHolder::Start() {
    RestorePlayingLevel();
}

void GameInfoHolder::SetCurrentLevel(const WordLevel& level) {
    if (_currentLevel && _currentLevel->order != level.order) {
        if (GameData* data = GameData::Instance) {
            data->SetLastPlayingLevelOrder(level.order);
            data->ResetMatchedWord();
            data->ResetDictionaryBonus();
        }
        onCurrentLevelChange.Raise();
    }
    _currentLevel = level;
}

void GameInfoHolder::RestorePlayingLevel() {
    const LevelData* levels = LevelData::Instance;
    if (!levels || levels->LevelCount() == 0) return;
    GameData* data = GameData::Instance;
    const int stored =
        data ? data->LastPlayingLevelOrder() : GameData::TryGetLastPlayingLevelOrder();
    const int order = std::clamp(stored, 1, levels->LevelCount());
    // An order outside the list (say, after a change to a language with fewer
    // levels) is stored as the level played, so that every reader of the
    // order (wallpaper, text colour, captions) agrees with the level in play.
    if (order != stored) {
        if (data) {
            data->SetLastPlayingLevelOrder(order);
        } else {
            GameData::TrySetLastPlayingLevelOrder(order);
        }
    }
    SetCurrentLevel(*levels->LevelAt(order));
}

void GameInfoHolder::saveCompletedLevelInfo() {
    _completedLevel = _currentLevel;
    GameData* data = GameData::Instance;
    if (!data) return;
    lastUnlockLevel = data->UnlockLevel();
    data->SetLastPlayingLevelOrder(data->LastPlayingLevelOrder() + 1);
}

void GameInfoHolder::GoToNextLevel() {
    onBeforeGotoNextLevel.Raise();
    RestorePlayingLevel();
}
