/*
 * Reads the match state for callers, with Play as the answer when no manager exists.
 */
#include "prototypes/water_ball/GameStateManager.h"

namespace water_ball {

GameState CurrentGameState() {
    GameStateManager* m = GameStateManager::singleton();
    return m ? m->State : GameState::Play;
}

}  // namespace water_ball
