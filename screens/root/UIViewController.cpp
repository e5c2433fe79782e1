/*
 * Wires the interface root to the rest of the main scene and runs its permanent controls. Awake
 * subscribes to scene changes and Start to the hub and the guides, so later work is driven by
 * events: a change of screen goes through PrepareForView, which moves the heads-up buttons, and a
 * banner event goes through handleBannerAdLayout. A gated tap passes the shared buttonCanResponse
 * flag, then PresentedState, and ends in the small interface that the current state implements;
 * page buttons instead activate a scene object by id. Guides raise buttons by way of the lifts_
 * records and also close and reopen the flag.
 */
#include "screens/root/UIViewController.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "screens/guide/GuideViewController.h"
#include "screens/popups/IAPViewController.h"
#include "screens/root/BottomPanel.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/ButtonInterfaces.h"
#include "screens/shell/UISceneStateMachine.h"
#include "services/ads/BannerSpace.h"
#include "state/app/GUIEventHandler.h"
#include "state/app/SoundManager.h"
#include "state/coins/CoinFlight.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "toolkit/scaling/ScaleControl.h"
#include "toolkit/widgets/UIViewAnimatableButton.h"

namespace {

// Subtracted from the banner's height when the bottom panel is raised: with a banner of 100 units
// the panel sits at 67.5.
constexpr float kBannerOffset = 32.5f;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// dynamic_cast gives null both for a null state and for a state that lacks the interface, so a
// handler needs one test, and a tap that the current screen does not support is dropped.
template <class Interface>
Interface* As(UISceneStateMachine* state) {
    return dynamic_cast<Interface*>(state);
}

}  // namespace

// --- creation ------------------------------------------------------------------

void UIViewController::Awake() {
    SingleInstance<UIViewController>::Awake();
    // A function-local static is initialised once per process, so the reset is registered a single
    // time however many controllers wake up. It puts the static showNormalView back to true, which
    // would otherwise keep the value left by ShowIAPViewOnCoinNotEnough.
    static const bool registered = engine::ResetRegistry::Add(
        "IAPViewController", [] { IAPViewController::showNormalView = true; });
    (void)registered;
    // The table is filled before the subscription below, because PrepareForView reads it and would
    // take a missing row for an empty list.
    SetButtonArray();
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->onPresentingSceneChange.Add(this, [this](SceneType source, SceneType destination) {
            PrepareForView(source, destination);
        });
    } else {
        engine::Log::Warning(
            "UIViewController: no ApplicationSceneManager yet; the heads-up "
            "buttons will not follow the screens");
    }
}

// The hub and the guide presenter are tested for null separately, so a scene without either of
// them still gets its bottom panel laid out.
void UIViewController::Start() {
    if (GUIEventHandler* hub = GUIEventHandler::Instance) {
        hub->onRateViewDisplay.Add(this, [this] { DisplayRateView(); });
        hub->onEnterPlayGameView.Add(this, [this] { OnSalePopupCheckOnLevelStart(); });
        hub->onBannerADAboutToShow.Add(this, [this] { handleBannerAdLayout(); });
    }
    StartCoroutine(WaitForConfigThenLayoutBanner());
    // Each handler receives the type string of whichever guide is shown and picks out its own. The
    // last pair ignores the type: it switches buttonCanResponse off on present and on again on
    // dismiss.
    if (GuideViewController* guides = GuideViewController::Instance) {
        auto& present = guides->onGuideViewPresent;
        auto& dismiss = guides->onGuideViewDismiss;
        present.Add(this, [this](const std::string& t) { OnShuffleHintGuideViewPresent(t); });
        dismiss.Add(this, [this](const std::string& t) { OnShuffleHintGuideViewDismiss(t); });
        present.Add(this, [this](const std::string& t) { OnHintGuideViewPresent(t); });
        dismiss.Add(this, [this](const std::string& t) { OnHintGuideViewDismiss(t); });
        present.Add(this, [this](const std::string& t) { OnFanGuideViewPresent(t); });
        dismiss.Add(this, [this](const std::string& t) { OnFanGuideViewDismiss(t); });
        present.Add(this, [this](const std::string& t) { onGuideViewPresent(t); });
        dismiss.Add(this, [this](const std::string& t) { onGuideViewDismiss(t); });
    }
    // Only the height is set at this point; the vertical position follows in handleBannerAdLayout,
    // once the configuration is ready or a banner event arrives.
    layoutBottomViewRect();
    if (GUIEventHandler* hub = GUIEventHandler::Instance) {
        hub->testOnAdHeightChange.Add(this, [this] { test_ADHeight_change(); });
    }
}

// A coroutine, so Start does not block: it resumes when GameConfig exists and reports Ready, and
// then does the banner layout once.
engine::Routine UIViewController::WaitForConfigThenLayoutBanner() {
    co_await engine::WaitUntil([] { return GameConfig::Instance && GameConfig::Instance->Ready; });
    handleBannerAdLayout();
}

// Row order must match SceneIndex, since PrepareForView uses that value as the row number; the
// entries are positions in ButtonAnimationController. Button 6 has no row because it depends on
// the level as well as on the screen.
void UIViewController::SetButtonArray() {
    ButtonIndexArrayForScene = {
        {0, 1, 3},        // Home
        {1, 2, 3, 4, 5},  // GamePlay
        {3},              // GameComplete
        {1, 2, 3},        // LevelSelect
        {1, 2, 3},        // ChapterSelect
        {0, 1, 2, 3},     // IAP
        {},               // Undefined
    };
}

// --- heads-up buttons ------------------------------------------------------------------

UISceneStateMachine* UIViewController::PresentedState() const {
    // The state is looked up at each tap and not kept, so a tap goes to the screen presented at
    // that moment.
    ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
    return manager ? manager->PresentingSceneFSM() : nullptr;
}

// Ids are resolved on use and not cached as pointers, which keeps a destroyed page from being
// touched. This only switches pages on; closing goes through the popup's own CloseView.
void UIViewController::ActivateIfSet(engine::ObjectId id) {
    if (engine::GameObject* object = world().Get(id)) object->SetActive(true);
}

void UIViewController::GoBack() {
    if (!buttonCanResponse) return;
    if (auto* state = As<IBack>(PresentedState())) state->OnBackBtnTap();
}

void UIViewController::OpenSettingPage() {
    if (buttonCanResponse) ActivateIfSet(settingPage);
}

void UIViewController::OpenIAP() {
    if (!buttonCanResponse) return;
    // Set before activation, so that whatever runs when the page is enabled reads the right value;
    // the flag is static and may still be false from a coin shortage.
    IAPViewController::showNormalView = true;
    ActivateIfSet(IAPPage);
}

void UIViewController::InviteFriends() {
    if (!buttonCanResponse) return;
    if (auto* state = As<IInvite>(PresentedState())) state->OnInviteBtnTap();
}

void UIViewController::ShuffleWord() {
    if (!buttonCanResponse) return;
    // The sound depends on the gate alone: it plays before the state is examined, so it is also
    // heard when that state has no IShuffle.
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect("refresh");
    if (auto* state = As<IShuffle>(PresentedState())) state->OnShuffleBtnTap();
}

void UIViewController::TakeTheHint() {
    if (!buttonCanResponse) return;
    if (auto* state = As<IHint>(PresentedState())) state->OnHintBtnTap();
}

void UIViewController::TakeTheFan() {
    if (auto* state = As<IFan>(PresentedState())) state->OnFanBtnTap();
}

void UIViewController::PlayRewardVideo() {
    if (!buttonCanResponse) return;
    if (auto* state = As<IVideo>(PresentedState())) state->OnVideoBtnTap();
}

void UIViewController::OpenSimpleDictionary() {
    ActivateIfSet(simpleDictionary);
}

void UIViewController::OpenMainDictionary() {
    ActivateIfSet(MainDictionaryPage);
}

// Works as a toggle. An open page is not deactivated here; the stack's top entry is popped
// instead, so that its CloseView runs and the stack's events are raised.
void UIViewController::OpenBonusWordDictionary() {
    engine::GameObject* page = world().Get(BonusWordDictionaryPage);
    if (!page) return;
    if (page->activeInHierarchy()) {
        PopViewFromPresendingStack();
        return;
    }
    page->SetActive(true);
}

void UIViewController::DisplayRateView() {
    ActivateIfSet(rateView);
}

// Opens the same page as OpenIAP, told apart by the static flag, which stays false after this call
// until OpenIAP or the registered reset sets it to true.
void UIViewController::ShowIAPViewOnCoinNotEnough() {
    IAPViewController::showNormalView = false;
    ActivateIfSet(IAPPage);
}

void UIViewController::HandleSendEmail(std::function<void()> before, std::function<void()> after,
                                       std::function<void()> afterFileCreate) {
    if (before) beforeScreenShot.push_back(std::move(before));
    if (after) afterScreenShot.push_back(std::move(after));
    if (afterFileCreate) afterScreenShotFileCreate.push_back(std::move(afterFileCreate));
    if (afterScreenShotFileCreate.empty()) return;
    // The list is moved out and cleared before the first call, so a callback that calls
    // HandleSendEmail again adds to a fresh list and does not disturb the one being walked. The
    // explicit clear is needed because a moved-from vector has no guaranteed contents.
    const auto calls = std::move(afterScreenShotFileCreate);
    afterScreenShotFileCreate.clear();
    for (const auto& call : calls)
        call();
}

// --- gate ----------------------------------------------------------------------------------

void UIViewController::DisableButtonFor(float seconds) {
    buttonCanResponse = false;
    Invoke("EnableButton", seconds, [this] { EnableButton(); });
}

// --- switches --------------------------------------------------------------------------------

void UIViewController::EnterButton(int index) {
    if (index < 0 || index >= static_cast<int>(ButtonAnimationController.size())) return;
    engine::GameObject* object = world().Get(ButtonAnimationController[index]);
    if (!object) return;
    if (auto* button = object->GetComponent<UIViewAnimatableButton>()) button->Enter();
}

void UIViewController::EvacuateButton(int index) {
    if (index < 0 || index >= static_cast<int>(ButtonAnimationController.size())) return;
    engine::GameObject* object = world().Get(ButtonAnimationController[index]);
    if (!object) return;
    if (auto* button = object->GetComponent<UIViewAnimatableButton>()) button->Evacuate();
}

// Compares the lists of the two screens and moves only what differs, so a shared button stays
// still. From Home {0, 1, 3} to GamePlay {1, 2, 3, 4, 5}, button 0 leaves, 2, 4 and 5 enter, and 1
// and 3 are not touched.
void UIViewController::PrepareForView(SceneType sourceViewType, SceneType destinationViewType) {
    const auto list = [this](SceneType type) -> std::vector<int> {
        // A negative index turns into a very large size_t, so one comparison covers both ends and
        // an unknown type behaves like an empty list.
        const auto index = static_cast<size_t>(SceneIndex(type));
        return index < ButtonIndexArrayForScene.size() ? ButtonIndexArrayForScene[index]
                                                       : std::vector<int>{};
    };
    const std::vector<int> source = list(sourceViewType);
    const std::vector<int> destination = list(destinationViewType);
    for (int button : source) {
        if (!Contains(destination, button)) EvacuateButton(button);
    }
    for (int button : destination) {
        if (!Contains(source, button)) EnterButton(button);
    }
    // Button 6 belongs to the play screen only: it is in no screen's list, so
    // without this it would stay on every screen after the first level.
    if (sourceViewType == SceneType::GamePlay && destinationViewType != SceneType::GamePlay &&
        kLevelButton < static_cast<int>(ButtonAnimationController.size())) {
        engine::GameObject* six = world().Get(ButtonAnimationController[kLevelButton]);
        auto* button = six ? six->GetComponent<UIViewAnimatableButton>() : nullptr;
        // didEnter is tested because the button may not have entered for the level being left, for
        // instance on a replay.
        if (button && button->didEnter) button->Evacuate();
    }
    if (destinationViewType != SceneType::GamePlay) return;
    if (kLevelButton >= static_cast<int>(ButtonAnimationController.size())) return;
    engine::GameObject* object = world().Get(ButtonAnimationController[kLevelButton]);
    auto* levelButton = object ? object->GetComponent<UIViewAnimatableButton>() : nullptr;
    if (!levelButton || levelButton->didEnter) return;
    const WordLevel* level =
        GameInfoHolder::Instance ? GameInfoHolder::Instance->currentLevel() : nullptr;
    // The button enters just for the newest unlocked level: with UnlockLevel at 12 it comes in
    // when level 12 is current, and is not brought in when level 5 is replayed. A missing level or
    // missing game data leaves it out too.
    if (level && GameData::Instance && level->order == GameData::Instance->UnlockLevel()) {
        levelButton->Enter();
    }
}

// --- banner layout ---------------------------------------------------------------------------

void UIViewController::layoutBottomViewRect() {
    engine::GameObject* panel = world().Get(BottomViewRect);
    if (!panel) return;
    engine::Transform* rect = panel->transform();
    const float h = rect->rect().height;
    const float r = ScaleControl::currentRatio();
    const bool bannerDue = banner_space::Shown(world());
    float height = h;
    // Below a ratio of 1 the height is built from the ratio and the banner, with 0 for no banner,
    // and the panel's current height plays no part. At 1 or above with a banner due, the panel
    // keeps its height.
    if (r < 1) {
        const float banner = bannerDue ? banner_space::Height(world()) : 0;
        height = bottom_panel::Height(r, banner);
    } else if (!bannerDue) {
        height = h * r;
    }
    // Axis 1 is the vertical one, so the width is left alone.
    rect->SetSizeWithCurrentAnchors(1, height);
}

// The height is settled first, then the panel is moved up for the banner. When no banner is due, y
// goes back to 0, which undoes an earlier lift.
void UIViewController::handleBannerAdLayout() {
    layoutBottomViewRect();
    engine::GameObject* panel = world().Get(BottomViewRect);
    if (!panel) return;
    const bool bannerDue = banner_space::Shown(world());
    const float y = bannerDue ? banner_space::Height(world()) - kBannerOffset : 0;
    panel->transform()->SetAnchoredPosition({0, y});
}

// --- guide lifts -------------------------------------------------------------------------------

void UIViewController::LiftButton(int index, bool withRaycaster) {
    if (index < 0 || index >= static_cast<int>(ButtonAnimationController.size())) return;
    // Each button has its own slot in lifts_, so DropButton can later undo the lift from the index
    // alone.
    lifts_[index].Lift(world().Get(ButtonAnimationController[index]), kGuideSortingOrder,
                       withRaycaster);
}

void UIViewController::DropButton(int index) {
    // The bound is the size of lifts_ and not of the button list, because undoing a lift goes
    // through the stored record and not the button's id.
    if (index < 0 || index >= kButtonCount) return;
    lifts_[index].Drop(world());
}

// Button 5 is also lifted by the Hint guide, so the two guides share one lifts_ slot.
void UIViewController::OnShuffleHintGuideViewPresent(const std::string& type) {
    if (type != "ShuffleHint") return;
    LiftButton(4, false);
    LiftButton(5, false);
}

void UIViewController::OnShuffleHintGuideViewDismiss(const std::string& type) {
    if (type != "ShuffleHint") return;
    DropButton(4);
    DropButton(5);
}

void UIViewController::OnHintGuideViewPresent(const std::string& type) {
    // This lift asks for a raycaster, which the ShuffleHint lift of the same button does not.
    if (type == "Hint") LiftButton(5, true);
}

void UIViewController::OnHintGuideViewDismiss(const std::string& type) {
    if (type == "Hint") DropButton(5);
}

void UIViewController::OnFanGuideViewPresent(const std::string& type) {
    // Button 8 is in no screen's list, so PrepareForView does not move it; the guide changes only
    // its lift.
    if (type == "Fan") LiftButton(8, true);
}

void UIViewController::OnFanGuideViewDismiss(const std::string& type) {
    if (type == "Fan") DropButton(8);
}

// --- coin flight
// ------------------------------------------------------------------------------------

void UIViewController::PlayCoinAnimation() {
    engine::GameObject* place = world().Get(coinGeneratePlace);
    engine::GameObject* target = world().Get(coinTarget);
    // Both ends must resolve before anything is set up, since their transforms are dereferenced
    // below.
    if (!place || !target) return;
    // Reference makes the settings from the duration, 0.5 by default; the scene's own places and
    // template are then filled in, with this controller's transform as the parent.
    CoinFlightSettings settings = CoinFlightSettings::Reference(CoinAnimationDuration);
    settings.parent = transform();
    settings.generatePlace = place->transform();
    settings.target = target->transform();
    settings.coinTemplate = coinTemplate;
    CoinFlight::Play(settings);
}
