#include "prototypes/catalog/Prototypes.h"

#include "prototypes/click_to_move/ClickToMoveScenes.h"
#include "prototypes/knight/KnightScenes.h"
#include "prototypes/leftovers/LeftoverScenes.h"
#include "prototypes/number_boxes/NumberBoxesScenes.h"
#include "prototypes/stone_shooter/StoneShooterScenes.h"
#include "prototypes/tank_duel/TankDuelScenes.h"

namespace prototypes {

const std::vector<PrototypeInfo>& All() {
    static const std::vector<PrototypeInfo> all = {
        {"stone-shooter", "side-scrolling 2D shooter: shoot the stones, do not touch them", 960,
         540, stone_shooter::Scenes},
        {"number-boxes", "falling numbered boxes: rows and columns adding up to 10 clear", 720, 900,
         number_boxes::Scenes},
        {"leftovers", "loose scene scripts: follow cameras, a loader, layered music, movers", 540,
         960, leftovers::Scenes},
        {"click-to-move", "networked demo: click the ground, the game server moves the character",
         1280, 800, click_to_move::Scenes},
        {"tank-duel", "two tanks on one keyboard: shells, health, damage and speed pickups", 1280,
         800, tank_duel::Scenes},
        {"knight", "a knight against skeletons: joystick, sword, missile; a minimap; an aircraft",
         1280, 800, knight::Scenes},
    };
    return all;
}

const PrototypeInfo* Find(const std::string& name) {
    for (const PrototypeInfo& p : All()) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace prototypes
