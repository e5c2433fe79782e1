#pragma once
// The pieces of the main scene, built in this order by BuildMainScene: the
// services (with the screen sounds and the label localiser), the scene
// manager and shell, the screens, the heads-up buttons, the popups and the
// developer panel. Each piece records the objects that later pieces wire, and
// the scene wiring (SceneWiring.h) joins the board and the screens at the end.
#include <vector>

#include "platform/engine/GameObject.h"

class AdManager;
class BonusWordBtn;
class ApplicationSceneManager;
class BackgroundControl;
class GameController;
class GameEventController;
class GuideViewController;
class LanguageObject;
class NextBtn;
class PlayGameView;
class PickupedLetterHandler;
class PlayGameViewController;
class UIViewController;

namespace screens::main_scene {

struct Built {
    BackgroundControl* backgroundControl = nullptr;
    AdManager* adManager = nullptr;
    GameEventController* hub = nullptr;
    GameController* gameController = nullptr;
    PickupedLetterHandler* verdict = nullptr;
    ApplicationSceneManager* manager = nullptr;
    GuideViewController* guides = nullptr;
    LanguageObject* language = nullptr;  // the screens' builders hand it their labels
    UIViewController* root = nullptr;
    PlayGameViewController* playController = nullptr;
    engine::GameObject* controllers = nullptr;  // holder of the screen controllers
    engine::GameObject* background = nullptr;   // the background canvas
    engine::GameObject* home = nullptr;
    engine::GameObject* play = nullptr;
    engine::GameObject* complete = nullptr;
    engine::GameObject* levelSelect = nullptr;
    engine::GameObject* chapterSelect = nullptr;
    engine::GameObject* fanButton = nullptr;
    BonusWordBtn* bonusWordBtn = nullptr;
    PlayGameView* playView = nullptr;
    engine::GameObject* pickupLabelBackground = nullptr;
    NextBtn* nextBtn = nullptr;
    engine::GameObject* coinTarget = nullptr;
    engine::GameObject* coinPlace = nullptr;
};

void BuildServices(engine::World& world, Built& built);
void BuildShell(engine::World& world, Built& built);
void BuildBackground(engine::World& world, Built& built);
void BuildHome(engine::World& world, Built& built);
void BuildPlay(engine::World& world, Built& built);
// The play screen's board, in its game panel: the letter blocks, or the
// word-search grid with its target-word list (the setting "board").
void BuildLetterBlocks(engine::World& world, Built& built, engine::GameObject* panel);
void BuildSearchBoard(engine::World& world, Built& built, engine::GameObject* panel);
void BuildComplete(engine::World& world, Built& built);
void BuildSelectScreens(engine::World& world, Built& built);
void BuildHud(engine::World& world, Built& built);
void BuildPopups(engine::World& world, Built& built);
void BuildDeveloperPanel(engine::World& world, Built& built);

}  // namespace screens::main_scene
