#pragma once
// The teams' points, a game-wide singleton (nothing adds to it yet).
#include "prototypes/water_ball/SingletonComponent.h"

namespace water_ball {

class Scoreboard : public SingletonComponent<Scoreboard> {
  public:
    int teamBlueScore = 0;
    int teamRedScore = 0;

    // Adds `points` to the red or the blue team of the singleton.
    static void AddPoints(bool redTeam, int points);

    std::string_view ClassName() const override { return "Scoreboard"; }
};

}  // namespace water_ball
