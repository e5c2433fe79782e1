/*
 * Reads the completed level from GameInfoHolder afresh on each call and keeps no state of its own.
 */
#include "screens/complete/LevelCompletion.h"

#include "state/lang/BackgroundControl.h"
#include "state/progress/GameInfoHolder.h"

namespace LevelCompletion {

int CompletedOrder() {
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    const WordLevel* level = holder ? holder->completedLevel() : nullptr;
    return level ? level->order : 0;
}

bool IsNewLevel() {
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    const int order = CompletedOrder();
    // Testing order > 0 keeps a missing level, whose order is 0, from passing as new if
    // lastUnlockLevel is 0 too.
    return holder && order > 0 && order == holder->lastUnlockLevel;
}

bool IsChapterEnd() {
    return BackgroundControl::IsChapterLastLevel(CompletedOrder());
}

}  // namespace LevelCompletion
