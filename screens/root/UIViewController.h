#pragma once
// The root of the interface in the main scene. It owns:
// - the popup stack: popups register while shown; the back key closes the top
//   one first; onPopupViewOnScreen / onPopupViewClear tell whether a popup is
//   on screen (the board hears them through ScreenNotifications). Listeners
//   must accept these events more than once per close;
// - the heads-up buttons, which enter and leave as the presented SceneType
//   changes (ButtonIndexArrayForScene);
// - the button handlers, which forward taps to the presented state behind one
//   gate (buttonCanResponse);
// - the bottom panel's layout around the banner advertisement;
// - the reference coin flight;
// - the launch popups (daily reward on a new day, otherwise maybe the special
//   offer), in UIViewControllerLaunch.cpp.
//
// It subscribes to the scene manager when it is created, so the scene manager
// must exist by then, and to the guide presenter (GuideViewController) at its
// Start. The in-level hub's failed tools (ShowIAPViewOnCoinNotEnough) and
// last word (disableButtonOnGameComplete) reach it through the scene wiring
// (screens/scenes/SceneWiring.h). The banner's space comes from the world's
// ad services (services/ads/BannerSpace.h). Scene references are object ids, set by the scene; an
// unset or destroyed reference makes its handler do nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/Routine.h"
#include "screens/root/GuideLift.h"
#include "screens/shell/SceneType.h"
#include "toolkit/singleton/SingleInstance.h"

class IPopupView;
class UISceneStateMachine;

class UIViewController : public SingleInstance<UIViewController> {
  public:
    static constexpr int kButtonCount = 9;
    static constexpr int kLevelButton = 6;
    static constexpr float kGameCompleteButtonLock = 1.25f;
    static constexpr int kGuideSortingOrder = 12;
    static constexpr const char* kLastXLevelsKey = "lastxLevelLessThanParticularValue";

    // --- heads-up buttons ------------------------------------------------------
    std::vector<engine::ObjectId> ButtonAnimationController;  // UIViewAnimatableButton objects
    std::vector<std::vector<int>> ButtonIndexArrayForScene;
    bool buttonCanResponse = true;
    engine::ObjectId FanBtn;
    engine::ObjectId PanBtn() const { return FanBtn; }

    // --- popups ------------------------------------------------------------------
    struct PopupEntry {
        IPopupView* view = nullptr;
        uint64_t serial = 0;  // the popup's component
    };
    std::vector<PopupEntry> currentPresendingViewStack;              // topmost last
    std::vector<engine::ObjectId> currentPresendingViewObjectStack;  // parallel to it
    engine::Event<> onPopupViewClear;
    engine::Event<> onPopupViewOnScreen;
    engine::ObjectId settingPage, IAPPage, MainDictionaryPage, BonusWordDictionaryPage,
        simpleDictionary, rateView;

    // --- coin flight -----------------------------------------------------------------
    engine::ObjectId coinGeneratePlace;
    engine::ObjectId coinTarget;
    std::string coinTemplate;
    float CoinAnimationDuration = 0.5f;

    // --- banner and support mail ---------------------------------------------------------
    engine::ObjectId BottomViewRect;
    std::vector<std::function<void()>> beforeScreenShot, afterScreenShot, afterScreenShotFileCreate;

    // --- launch popups ---------------------------------------------------------------------
    bool displayedOnsaleThisLaunch = false;
    bool lastchecksaleflag = false;
    engine::ObjectId dailyRewardPanel;
    engine::ObjectId onSaleViewObject;

    void Awake() override;
    void Start() override;

    // --- popup stack ---------------------------------------------------------------------------
    void PushViewToPresendingStack(engine::GameObject* obj);
    void PopPresendingViewMatchObject(engine::GameObject* obj);
    void PopViewFromPresendingStack();
    bool TryHidePresendingView();
    void HideForegroundPopView();
    void ShowForegroundPopView();

    // --- heads-up button handlers --------------------------------------------------------------
    void GoBack();
    void OpenSettingPage();
    void OpenIAP();
    void InviteFriends();
    void ShuffleWord();
    void TakeTheHint();
    void TakeTheFan();
    void PlayRewardVideo();
    void OpenSimpleDictionary();
    void OpenMainDictionary();
    void OpenBonusWordDictionary();
    void DisplayRateView();
    void ShowIAPViewOnCoinNotEnough();
    void CheckBonusWord() {}
    void OpenDictionary() {}
    void ShowBonusWordBtn() {}
    void HideBonusWordBtn() {}
    void SendEmail() {}
    void PointerDown() {}
    void PointerUp() {}
    void PointerClick() {}
    void HandleSendEmail(std::function<void()> before, std::function<void()> after,
                         std::function<void()> afterFileCreate);

    // --- gate
    // ---------------------------------------------------------------------------------------
    void DisableButtonFor(float seconds);
    void EnableButton() { buttonCanResponse = true; }
    void disableButtonOnGameComplete() { DisableButtonFor(kGameCompleteButtonLock); }

    // --- layout
    // ---------------------------------------------------------------------------------------
    void SetButtonArray();
    void PrepareForView(SceneType sourceViewType, SceneType destinationViewType);
    void layoutBottomViewRect();
    void handleBannerAdLayout();
    void test_ADHeight_change() { handleBannerAdLayout(); }

    // --- guide lifts
    // ------------------------------------------------------------------------------------
    void OnShuffleHintGuideViewPresent(const std::string& type);
    void OnShuffleHintGuideViewDismiss(const std::string& type);
    void OnHintGuideViewPresent(const std::string& type);
    void OnHintGuideViewDismiss(const std::string& type);
    void OnFanGuideViewPresent(const std::string& type);
    void OnFanGuideViewDismiss(const std::string& type);
    void onGuideViewPresent(const std::string&) { buttonCanResponse = false; }
    void onGuideViewDismiss(const std::string&) { buttonCanResponse = true; }

    // --- coin flight
    // ---------------------------------------------------------------------------------
    void PlayCoinAnimation();

    // --- launch popups (UIViewControllerLaunch.cpp)
    // -------------------------------------------------
    void TryShowPopupViewOnLaunch();
    bool isPopupViewAboutToShow();
    void ShowDailyReward();
    void OnSalePopupCheckOnLaunch();
    void ShowOnSaleView();
    static int dayOfWeekIndex(int day);
    void OnSalePopupCheckOnLevelStart();
    static int lastXLevels();
    static void SetLastXLevels(int value);

  private:
    UISceneStateMachine* PresentedState() const;
    void ActivateIfSet(engine::ObjectId id);
    void onPopupViewNumbersChange();
    void SetTopInteractive(bool interactive);
    void RemoveCoveredPopup(engine::GameObject* obj, size_t viewIndex);
    void EnterButton(int index);
    void EvacuateButton(int index);
    void LiftButton(int index, bool withRaycaster);
    void DropButton(int index);
    engine::Routine WaitForConfigThenLayoutBanner();

    GuideLift lifts_[kButtonCount];
};
