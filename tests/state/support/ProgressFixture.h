#pragma once
// A main scene's state objects over generated levels: LevelData, GameData and
// GameInfoHolder, created in that order.
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "state/support/StateFixture.h"

namespace state_test {

class ProgressFixture : public StateFixture {
  protected:
    void MakeState(int levelCount) {
        levels_ = MakeLevels(levelCount);
        data_ = Make("GameData")->AddComponent<GameData>();
        holder_ = Make("GameInfoHolder")->AddComponent<GameInfoHolder>();
    }

    LevelData* levels_ = nullptr;
    GameData* data_ = nullptr;
    GameInfoHolder* holder_ = nullptr;
};

}  // namespace state_test
