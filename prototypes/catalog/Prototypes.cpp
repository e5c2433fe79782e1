/*
 * Keeps the list of prototypes and finds one by name. Each entry joins a name and a description
 * with the function that supplies its scenes, so a new prototype needs its header included here
 * and an entry in the list. Both functions work on the same list, which is built once and not
 * changed afterwards.
 */
#include "prototypes/catalog/Prototypes.h"

#include "prototypes/ball_race/BallRaceScenes.h"
#include "prototypes/click_to_move/ClickToMoveScenes.h"
#include "prototypes/diamond_levels/DiamondScenes.h"
#include "prototypes/knight/KnightScenes.h"
#include "prototypes/lane_runner/LaneRunnerScenes.h"
#include "prototypes/leftovers/LeftoverScenes.h"
#include "prototypes/number_boxes/NumberBoxesScenes.h"
#include "prototypes/stone_shooter/StoneShooterScenes.h"
#include "prototypes/tank_duel/TankDuelScenes.h"
#include "prototypes/water_ball/WaterBallScenes.h"
#include "prototypes/word_select/WordSelectScenes.h"

namespace prototypes {

const std::vector<PrototypeInfo>& All() {
    // Built on the first call, so it is ready even for callers that run during static
    // initialisation. The entries hold the Scenes functions without calling them, so listing the
    // prototypes builds no scene.
    static const std::vector<PrototypeInfo> all = {
        {"stone-shooter", "side-scrolling 2D shooter: shoot the stones, do not touch them", 960,
         540, stone_shooter::Scenes},
        {"number-boxes", "falling numbered boxes: rows and columns adding up to 10 clear", 720, 900,
         number_boxes::Scenes},
        {"leftovers", "loose scene scripts: follow cameras, a loader, layered music, movers", 540,
         960, leftovers::Scenes},
        {"lane-runner",
         "three-lane endless runner: swipe to change lane, jump and roll; coins and "
         "power-ups",
         540, 960, lane_runner::Scenes},
        {"water-ball", "two-team ball game in water for up to four players on one keyboard", 960,
         600, water_ball::Scenes},
        {"ball-race", "tilt a ball through a walled field to the spinning target in 90 seconds",
         540, 960, ball_race::Scenes},
        {"diamond-levels",
         "one-touch levels: turn the runner to take every diamond within the "
         "steps",
         540, 960, diamond_levels::Scenes},
        {"click-to-move", "networked demo: click the ground, the game server moves the character",
         1280, 800, click_to_move::Scenes},
        {"tank-duel", "two tanks on one keyboard: shells, health, damage and speed pickups", 1280,
         800, tank_duel::Scenes},
        {"knight", "a knight against skeletons: joystick, sword, missile; a minimap; an aircraft",
         1280, 800, knight::Scenes},
        {"word-select", "drag over word items: a curve follows the pointer, pressed words are listed",
         540, 960, word_select::Scenes},
    };
    // The list lives until the program ends, so references to it and the pointers from Find stay
    // valid.
    return all;
}

// The match is exact, case included: "ball-race" is found, "Ball-Race" gives nullptr, which
// callers must check for. With two entries of one name the earlier would win, so names should be
// unique.
const PrototypeInfo* Find(const std::string& name) {
    for (const PrototypeInfo& p : All()) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace prototypes
