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
    const int stored = GameData::Instance ? GameData::Instance->LastPlayingLevelOrder()
                                          : GameData::TryGetLastPlayingLevelOrder();
    const int order = std::clamp(stored, 1, levels->LevelCount());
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
