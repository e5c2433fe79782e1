#pragma once
// The match's state (play or the win screen), a game-wide singleton.
#include "prototypes/water_ball/SingletonComponent.h"
#include "prototypes/water_ball/WaterBallTypes.h"

namespace water_ball {

class GameStateManager : public SingletonComponent<GameStateManager> {
  public:
    GameState State = GameState::Play;

    std::string_view ClassName() const override { return "GameStateManager"; }
};

// The state of the current world's manager; Play when there is none.
GameState CurrentGameState();

}  // namespace water_ball
