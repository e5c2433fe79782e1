/*
 * Checks for the end of the level each time the hub reports that a found word's animation is over,
 * then raises the hub's completion event at once and the scene switch after a delay.
 */
#include "board/hub/GameController.h"

#include "board/hub/GameEventController.h"
#include "board/verdict/MatchedWordHandler.h"

void GameController::Start() {
    if (GameEventController* hub = GameEventController::Instance) {
        hub->afterAddWordAnimation.Add(this, [this] { checkCompletedWord(); });
    }
}

void GameController::checkCompletedWord() {
    MatchedWordHandler* words = MatchedWordHandler::Instance;
    if (!words || !words->levelCompleted()) return;
    if (words->serial() == completedHandler_ && words->listGeneration() == completedGeneration_) {
        return;
    }
    // Recorded before the event is raised, so a check made from inside a listener already returns
    // early. With serial 3 and generation 1 stored, a second animation end does nothing, while a
    // reload to generation 2 passes.
    completedHandler_ = words->serial();
    completedGeneration_ = words->listGeneration();
    if (GameEventController* hub = GameEventController::Instance) hub->LevelCompleted();
    Invoke("SwitchToCompleteGameScene", kCompleteSceneDelay,
           [this] { onCompleteSceneDue.Raise(); });
}
