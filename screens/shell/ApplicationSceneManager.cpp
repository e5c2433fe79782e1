/*
 * Keeps one current scene state and moves between states on request. A switch asked for while a
 * word animation plays or another switch is settling is held back, and runs when the last of the
 * two flags clears. States are created on first use and bound to the controller that their screen
 * publishes. Listeners hear of a switch through onPresentingSceneChange, after the old state has
 * been told to leave.
 */
#include "screens/shell/ApplicationSceneManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/shell/ChapterStateMachine.h"
#include "screens/shell/CompleteGameStateMachine.h"
#include "screens/shell/HomeStateMachine.h"
#include "screens/shell/IAPStateMachine.h"
#include "screens/shell/LevelStateMachine.h"
#include "screens/shell/PlayStateMachine.h"
#include "services/ads/IAdService.h"
#include "state/app/SoundManager.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/data/LevelData.h"
#include "state/progress/GameData.h"
#include "state/sync/IPlayerDataSync.h"
#include "toolkit/views/FadeTweens.h"

void ApplicationSceneManager::Awake() {
    SingleInstance<ApplicationSceneManager>::Awake();
    // inGameFlag is static, so it needs a reset action of its own; the static local keeps that to
    // one registration per process.
    static const bool registered =
        engine::ResetRegistry::Add("ApplicationSceneManager", [] { inGameFlag = false; });
    (void)registered;
    world().DontDestroyOnLoad(gameObject());
}

void ApplicationSceneManager::Start() {
    SwitchToHomeScene();
}

void ApplicationSceneManager::HideVideoButton() {
    if (IAdService* ads = world().Find<IAdService>()) ads->hideVideoBtn();
}

// --- switch requests ----------------------------------------------------------

void ApplicationSceneManager::SwitchToHomeScene() {
    SetPresentingSceneFSM(HomeFSM());
    inGameFlag = false;
    HideVideoButton();
}

void ApplicationSceneManager::SwitchToPlayGameScene() {
    const int levels = LevelData::Instance ? LevelData::Instance->LevelCount() : 0;
    const int order =
        GameData::Instance ? GameData::Instance->LastPlayingLevelOrder() : GameData::kDefaultLevel;
    // Play needs more than order + 2 levels. With 10 levels, order 7 still plays and order 8 goes
    // home. Without LevelData the count is 0, so orders from 0 up go home too.
    if (order + 2 >= levels) {
        SwitchToHomeScene();
        return;
    }
    SetPresentingSceneFSM(PlayFSM());
    inGameFlag = true;
    FillCoinManagerReferences();
    if (IPlayerDataSync* sync = world().Find<IPlayerDataSync>()) sync->SynchronizeData();
}

void ApplicationSceneManager::SwitchToCompleteGameScene() {
    SetPresentingSceneFSM(CompleteGameFSM());
    inGameFlag = false;
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect("gamewin");
    HideVideoButton();
}

void ApplicationSceneManager::SwitchToSelectChapterScene() {
    SetPresentingSceneFSM(ChapterFSM());
    inGameFlag = false;
    HideVideoButton();
}

void ApplicationSceneManager::SwitchToSelectLevelScene() {
    SetPresentingSceneFSM(LevelFSM());
    inGameFlag = false;
    HideVideoButton();
}

// Fills the coin manager's empty references by tag. A tag that finds nothing leaves its reference
// as it was, and the next call tries again.
void ApplicationSceneManager::FillCoinManagerReferences() {
    PlayerCoinManager* coins = PlayerCoinManager::Instance;
    if (!coins) return;
    engine::World& w = world();
    auto fill = [&w](engine::ObjectId& ref, const char* tag) {
        // Asks the world for the object, not just whether the id is set, so a reference to a
        // destroyed object is looked up afresh.
        if (w.Get(ref)) return;
        if (engine::GameObject* found = w.FindWithTag(tag)) ref = found->id();
    };
    fill(coins->coinGeneratePlace, kCoinGenerationPlaceTag);
    fill(coins->playViewPlace, kPlayViewTag);
    fill(coins->coinTarget, kCoinTargetTag);
    if (coins->coinTemplate.empty()) coins->coinTemplate = PlayerCoinManager::kCoinTemplatePath;
}

// --- the switch -------------------------------------------------------------------

void ApplicationSceneManager::SetPresentingSceneFSM(UISceneStateMachine* value) {
    if (!value) return;
    // Asking for the current state enters it again with no source. This comes before the waiting
    // check, so it happens even during an animation, and it neither raises the change event nor
    // touches a held request.
    if (value == _currentFSM) {
        engine::Log::Error("Presenting scene is already the requested scene");
        value->EnterFrom(nullptr);
        return;
    }
    // There is one waiting slot, so a newer request replaces an older one: level select and then
    // home, both asked for during an animation, ends up at home.
    if (isPlayWordAnim || isChangingScene) {
        pendingFSM_ = value;
        return;
    }
    pendingFSM_ = nullptr;
    // Sets the changing flag before any state code runs, so a request for another scene made from
    // inside LeaveTo is held back instead of nesting.
    OnSceneChanging();
    UISceneStateMachine* old = _currentFSM;
    _currentFSM = value;
    SceneType source = SceneType::Undefined;
    if (old) {
        // The new screen is switched on before the old state leaves, so LeaveTo finds it active.
        // The IAP and Undefined types are left out and get no screen activated here.
        if (value->type != SceneType::IAP && value->type != SceneType::Undefined) {
            ActivateSceneObject(value->type);
        }
        // On this path EnterFrom is not called here; the old state receives the new one through
        // LeaveTo. Only the very first switch, with no old state, enters directly.
        old->LeaveTo(value);
        source = old->type;
    } else {
        value->EnterFrom(nullptr);
    }
    PresentingSceneChangeAction(source, value->type);
}

void ApplicationSceneManager::PresentingSceneChangeAction(SceneType source, SceneType destination) {
    onPresentingSceneChange.Raise(source, destination);
}

void ApplicationSceneManager::OnSceneChanging() {
    isChangingScene = true;
    // Needs no CancelInvoke first: while the flag is set, SetPresentingSceneFSM holds requests
    // back before they get this far.
    Invoke("ResetIsChangingScene", kChangingSceneSeconds, [this] { ResetIsChangingScene(); });
}

void ApplicationSceneManager::ResetIsChangingScene() {
    isChangingScene = false;
    TryPendingSwitch();
}

void ApplicationSceneManager::OnWordAnimPlaying() {
    isPlayWordAnim = true;
    // Each new word animation restarts the timeout. The timer releases held switches even if
    // nobody reports the end of the animation.
    CancelInvoke("OnWordAnimStop");
    Invoke("OnWordAnimStop", kWordAnimTimeout, [this] { OnWordAnimStop(); });
}

void ApplicationSceneManager::OnWordAnimStop() {
    isPlayWordAnim = false;
    // Drops the timeout when the stop comes early, so it cannot cut short the next animation.
    CancelInvoke("OnWordAnimStop");
    TryPendingSwitch();
}

void ApplicationSceneManager::TryPendingSwitch() {
    // Both timers end here, and whichever flag clears last lets the switch through.
    if (!pendingFSM_ || isPlayWordAnim || isChangingScene) return;
    UISceneStateMachine* pending = pendingFSM_;
    // Cleared before the switch starts, so a request made during the switch can take the slot
    // without being wiped afterwards.
    pendingFSM_ = nullptr;
    // A state that has become current in the meantime is dropped, which avoids entering it a
    // second time.
    if (pending != _currentFSM) SetPresentingSceneFSM(pending);
}

void ApplicationSceneManager::ActivateSceneObject(SceneType type) {
    // The cast to an unsigned type turns a negative index into a huge one, so the single size
    // check rejects both ends.
    const auto index = static_cast<size_t>(SceneIndex(type));
    if (index >= SceneObjects.size()) return;
    if (engine::GameObject* object = world().Get(SceneObjects[index])) object->SetActive(true);
}

// --- states -----------------------------------------------------------------------

template <class State>
UISceneStateMachine* ApplicationSceneManager::LazyState(SceneType type) {
    // A reference into the table, so the new state is stored there and later calls return the same
    // object.
    auto& slot = states_[SceneIndex(type)];
    if (!slot) {
        slot = std::make_unique<State>();
        // Looks for the controller up to twice: once as things stand, and again after the screen
        // has been activated. Binding is tried only when the state is created, so a controller
        // published later is not picked up here. Asking for a state can therefore switch its
        // screen on before any switch takes place.
        slot->BindViewController(PublishedController(type));
        if (!slot->viewController()) {
            // Its controller publishes itself when its screen first comes on.
            ActivateSceneObject(type);
            slot->BindViewController(PublishedController(type));
        }
    }
    return slot.get();
}

UISceneStateMachine* ApplicationSceneManager::HomeFSM() {
    return LazyState<HomeStateMachine>(SceneType::Home);
}

UISceneStateMachine* ApplicationSceneManager::PlayFSM() {
    return LazyState<PlayStateMachine>(SceneType::GamePlay);
}

UISceneStateMachine* ApplicationSceneManager::CompleteGameFSM() {
    return LazyState<CompleteGameStateMachine>(SceneType::GameComplete);
}

UISceneStateMachine* ApplicationSceneManager::ChapterFSM() {
    return LazyState<ChapterStateMachine>(SceneType::ChapterSelect);
}

UISceneStateMachine* ApplicationSceneManager::LevelFSM() {
    return LazyState<LevelStateMachine>(SceneType::LevelSelect);
}

UISceneStateMachine* ApplicationSceneManager::IapFSM() {
    auto& slot = states_[SceneIndex(SceneType::IAP)];
    // Created without binding a controller or activating a screen, which is why it does not go
    // through LazyState.
    if (!slot) slot = std::make_unique<IAPStateMachine>();
    return slot.get();
}

void ApplicationSceneManager::PublishController(SceneType type,
                                                IViewControllerDelegate* controller) {
    // The serial lives on the component side of the object, hence the cast. A controller that is
    // not a component, or a null one, is recorded as null with serial 0.
    auto* component = dynamic_cast<engine::Component*>(controller);
    controllers_[SceneIndex(type)] = {component ? controller : nullptr,
                                      component ? component->serial() : 0};
}

IViewControllerDelegate* ApplicationSceneManager::PublishedController(SceneType type) const {
    const Published& published = controllers_[SceneIndex(type)];
    // The stored pointer may outlive its component, so the serial is looked up in the world before
    // the pointer is handed out. A destroyed controller gives null.
    if (!published.controller || !world().FindComponentBySerial(published.serial)) return nullptr;
    return published.controller;
}

// --- background canvas ----------------------------------------------------------------

engine::ui::CanvasGroup* ApplicationSceneManager::backgroundCanvasGroup() const {
    engine::GameObject* canvas = world().Get(BackgroundCanvas);
    return canvas ? canvas->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

void ApplicationSceneManager::ShowBackgroundCanvas() {
    engine::GameObject* canvas = world().Get(BackgroundCanvas);
    // An already active canvas is left alone, so repeated calls do not restart the fade.
    if (!canvas || canvas->activeSelf()) return;
    canvas->SetActive(true);
    FadeTweens::DOFade(backgroundCanvasGroup(), 1, kBackgroundFadeSeconds);
}
