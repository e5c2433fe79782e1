/*
 * Assembles the word game's main scene in one call. BuildServices creates the data, sound, ad and
 * board objects, BuildShell the scene manager, guide layer and interface root, and the other
 * builders add the screens. They share one Built struct: a step stores pointers there that later
 * steps read, so a step may move only if what it reads is already filled. The wiring between board
 * and screens comes last, once both ends exist.
 */
#include "screens/scenes/MainScene.h"

#include "board/hub/GameController.h"
#include "board/hub/GameEventController.h"
#include "board/marks/LineColor.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "screens/guide/GuideViewController.h"
#include "screens/labels/LanguageObject.h"
#include "screens/root/UIViewController.h"
#include "screens/scenes/MainSceneParts.h"
#include "screens/scenes/SceneKit.h"
#include "screens/scenes/SceneWiring.h"
#include "screens/shell/ApplicationController.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "search_board/SearchBoardScreens.h"
#include "services/ads/AdController.h"
#include "services/ads/AdManager.h"
#include "services/device/SystemInfoAccess.h"
#include "services/reminders/AccessAndroidNotification.h"
#include "services/store/InviteToGooglePlay.h"
#include "screens/sound/ScreenSounds.h"
#include "state/analytics/FlurryManager.h"
#include "state/analytics/FlurryStart.h"
#include "state/analytics/GUIStatisticalData.h"
#include "state/app/GUIEventHandler.h"
#include "state/app/GameSetting.h"
#include "state/app/SoundKey.h"
#include "state/app/SoundManager.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/data/LevelData.h"
#include "state/data/WordDictionary.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "toolkit/prefs/GUIDateTime.h"

namespace screens {
namespace main_scene {
namespace {

// The heads-up canvas uses 5 and the popups 10, so 11 is the one order left below the lifted
// objects at 12.
constexpr int kGuideSortingOrder = 11;
// Size of each pool, so BuildSounds makes six coin sources: three for coin and three for coindone.
constexpr int kCoinVoices = 3;

// The coin sounds' two pools of sources, and the background music.
void BuildSounds(engine::World& world) {
    engine::GameObject* sounds = world.CreateGameObject("Sounds");
    auto* coins = sounds->AddComponent<CoinSoundControl>();
    // Each voice gets its own child object and source; the id is returned because the pools hold
    // object ids, not pointers.
    const auto voice = [&](const std::string& name, const char* clip) {
        engine::GameObject* object = world.CreateGameObject(name, sounds->transform());
        object->AddComponent<engine::SoundSource>()->SetClipPath(std::string("AudioClip/") + clip);
        return object->id();
    };
    for (int i = 0; i < kCoinVoices; ++i) {
        coins->coinAudio.push_back(voice("Coin" + std::to_string(i), SoundKey::coin));
        coins->coinDoneAudio.push_back(voice("CoinDone" + std::to_string(i), SoundKey::coindone));
    }
    engine::GameObject* music = world.CreateGameObject("Music", sounds->transform());
    auto* source = music->AddComponent<engine::SoundSource>();
    source->loop = true;
    // The control holds a direct pointer to the source, unlike the pools, so the two should stay
    // together on this object.
    music->AddComponent<BGMControl>()->audioSource = source;
}

}  // namespace

// Only writes to built and reads nothing from it, which is why it can run first.
void BuildServices(engine::World& world, Built& built) {
    engine::GameObject* services = world.CreateGameObject("Services");
    // The analytics session starts before the first frame of everything else,
    // so that no event of the scene's start is dropped.
    services->AddComponent<FlurryStart>();
    services->AddComponent<GUIStatisticalData>();
    built.backgroundControl = services->AddComponent<BackgroundControl>();
    services->AddComponent<LevelData>();
    services->AddComponent<WordDictionary>();
    services->AddComponent<GameData>();
    services->AddComponent<GameInfoHolder>();
    services->AddComponent<GameSetting>();
    services->AddComponent<SoundManager>();
    services->AddComponent<GUIEventHandler>();
    services->AddComponent<PlayerCoinManager>();
    services->AddComponent<GUI::GuiDateTime::GUIDateTime>();
    services->AddComponent<FlurryStart>();
    services->AddComponent<GUIStatisticalData>();
    services->AddComponent<FlurryManager>();
    services->AddComponent<SystemInfoAccess>();
    services->AddComponent<InviteToGooglePlay>();
    // The reminder scheduler is no component: one for the process. A
    // scheduler already in place (a test's) is kept.
    if (!world.Find<IReminders>())
        world.Provide<IReminders>(&AccessAndroidNotification::Instance());

    // The ad policy and the ad wiring (the video button is the heads-up
    // button 6's icon, handed over when the heads-up buttons are built).
    engine::GameObject* ads = world.CreateGameObject("Ads");
    ads->AddComponent<AdController>();
    built.adManager = ads->AddComponent<AdManager>();

    engine::GameObject* level = world.CreateGameObject("Level");
    // Kept in built for the wiring at the end of BuildMainScene: the hub and game controller go to
    // ScreensHearBoard, the verdict to BonusButtonHearsVerdict.
    built.hub = level->AddComponent<GameEventController>();
    built.gameController = level->AddComponent<GameController>();
    built.verdict = level->AddComponent<PickupedLetterHandler>();
    level->AddComponent<LineColor>();

    world.CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
    BuildSounds(world);
    // BuildPopups writes the dialogs' title ids into this object's fields, so it has to exist
    // before the popups are built.
    built.language = world.CreateGameObject("LanguageObject")->AddComponent<LanguageObject>();
}

void BuildShell(engine::World& world, Built& built) {
    built.manager = world.CreateGameObject("SceneManager")->AddComponent<ApplicationSceneManager>();
    world.CreateGameObject("ApplicationController")->AddComponent<ApplicationController>();
    // The guide layer: above the heads-up buttons and the popups, below what
    // a guide lifts over its overlay (sorting order 12).
    engine::GameObject* guide = scene_kit::GameCanvas(world, "Guide", kGuideSortingOrder);
    built.guides = guide->AddComponent<GuideViewController>();
    // Guide templates are shown under the path "Guide/GuideCanvas", so both names must stay as
    // they are.
    scene_kit::Fill(guide, "GuideCanvas");
    // Later builders register on this object: BuildHud binds the button handlers to it and fills
    // its button list, and BuildPopups stores the popup ids in it.
    built.root = world.CreateGameObject("UIRoot")->AddComponent<UIViewController>();
    built.controllers = world.CreateGameObject("Controllers");
}

}  // namespace main_scene

void BuildMainScene(engine::World& world) {
    // Local to this call, so a callback must not keep a reference to it; BuildHud captures the
    // root pointer instead.
    main_scene::Built built;
    world.BeginBatch();
    main_scene::BuildServices(world, built);
    main_scene::BuildShell(world, built);
    main_scene::BuildBackground(world, built);
    main_scene::BuildHome(world, built);
    main_scene::BuildPlay(world, built);
    main_scene::BuildComplete(world, built);
    main_scene::BuildSelectScreens(world, built);
    // Needs the fan button and coin place already set in built. It skips a null bonus or next
    // button, which would then get no coin target.
    main_scene::BuildHud(world, built);
    main_scene::BuildPopups(world, built);
    main_scene::BuildDeveloperPanel(world, built);
    // These pointers are dereferenced at once, so all five screens must be built by now.
    built.manager->SceneObjects = {built.home->id(), built.play->id(), built.complete->id(),
                                   built.levelSelect->id(), built.chapterSelect->id()};
    built.manager->BackgroundCanvas = built.background->id();
    const ScreenNotifications screens =
        NotificationsOf(built.playController, built.root, built.guides);
    ListenToScreens(world, screens);
    search_board::HearScreens(world, screens);
    ScreensHearBoard(built.hub, built.gameController, built.root, built.manager);
    BonusButtonHearsVerdict(built.verdict, built.bonusWordBtn);
    world.EndBatch();
    BackgroundControl::RememberPlayLanguage();
}

}  // namespace screens
