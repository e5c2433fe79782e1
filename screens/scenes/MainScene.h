#pragma once
// "Scene/main": every screen of the word game at once, with its services.
//
// Creation order (Awake order) matters: the services first (the level list
// before the interface texts), then the scene manager before the interface
// root, which subscribes to it; the guide presenter before the interface
// root and the play view, which subscribe to it at their Start; the screen
// controllers before the scene manager's first frame, which enters the home
// state. Once every object exists the board and the screens are wired to each
// other (SceneWiring.h). Right after the objects are created,
// BackgroundControl::RememberPlayLanguage() runs once, before any saved board
// can be restored.
//
// Stable object names for tests and eyes: "Home/PlayBtn", "Home/LevelText",
// "Play/Title", "Play/GamePanel/Board", "Play/FanBtn", "Play/ChapterBtn",
// "Complete/NextBtn", "Complete/Progress", "HUD/Btn0" .. "HUD/Btn7"
// ("HUD/Btn6/VideoIcon" is the rewarded-video button), "Ads" (the ad policy
// and the ad manager),
// "Popups/DailyReward", "Popups/OnSale", "Popups/Settings", "Popups/Shop",
// "Popups/Rate", "Popups/Dictionary", "Popups/BonusWords",
// "Popups/SimpleDictionary". Tags: "PlayView" (the play screen),
// "CoinTarget" (the heads-up coin counter), "CoinGenerationPlace" (the
// middle of the play screen).
#include "platform/engine/World.h"

namespace screens {

void BuildMainScene(engine::World& world);

}  // namespace screens
