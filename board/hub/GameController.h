#pragma once
// Turns the end of a found word's animation into the end of the level: when
// every level word is found it raises the hub's onLevelCompleted and, 0.5 s
// later, onCompleteSceneDue: the level-complete state is due (the scene
// manager switches to it).
//
// A level completes once: the completion is remembered for the word lists as
// loaded (MatchedWordHandler::listGeneration), so a second animation end, or
// the re-entry check of a finished level, cannot count the level again. A new
// load of the lists (a new level start) re-arms it.
#include <cstdint>

#include "platform/engine/Event.h"
#include "toolkit/singleton/SingleInstance.h"

class GameController : public SingleInstance<GameController> {
  public:
    static constexpr float kCompleteSceneDelay = 0.5f;

    engine::Event<> onCompleteSceneDue;

    void Start() override;

    void checkCompletedWord();

  private:
    // The word lists (handler and load) whose completion was reported.
    uint64_t completedHandler_ = 0;
    uint64_t completedGeneration_ = 0;
};
