/*
 * Adds points through the loaded singleton and drops them when there is none.
 */
#include "prototypes/water_ball/Scoreboard.h"

namespace water_ball {

void Scoreboard::AddPoints(bool redTeam, int points) {
    Scoreboard* s = singleton();
    if (!s) return;
    (redTeam ? s->teamRedScore : s->teamBlueScore) += points;
}

}  // namespace water_ball
