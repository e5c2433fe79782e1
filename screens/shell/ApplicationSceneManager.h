#pragma once
// Switches the presented screen state of the main scene and tells its
// listeners (onPresentingSceneChange: source, destination) after every
// accepted switch. It survives scene loads, and must be created before the
// interface root, which subscribes to it.
//
// A switch is refused while a found word's animation plays (isPlayWordAnim)
// and for 0.6 s after an accepted switch (isChangingScene). A refused request
// is not lost: the latest one is kept and made once both locks have cleared,
// unless another switch was accepted in the meantime or it names the state
// then presented. A word animation whose end is never reported stops counting
// after kWordAnimTimeout, so no lock can hold the screens for good.
//
// Before the first frame the home state is entered (Undefined -> Home). The
// board's level end and word animations reach OnLevelCompleted,
// SwitchToCompleteGameScene, OnWordAnimPlaying and OnWordAnimStop through the
// events that the scene wiring subscribes (screens/scenes/SceneWiring.h).
#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "screens/shell/SceneType.h"
#include "screens/shell/UISceneStateMachine.h"
#include "toolkit/singleton/SingleInstance.h"

namespace engine::ui {
class CanvasGroup;
}

class ApplicationSceneManager : public SingleInstance<ApplicationSceneManager> {
  public:
    static constexpr float kChangingSceneSeconds = 0.6f;
    static constexpr float kWordAnimTimeout = 3.0f;
    static constexpr float kBackgroundFadeSeconds = 0.5f;
    static constexpr const char* kCoinGenerationPlaceTag = "CoinGenerationPlace";
    static constexpr const char* kPlayViewTag = "PlayView";
    static constexpr const char* kCoinTargetTag = "CoinTarget";

    engine::ObjectId BackgroundCanvas;
    std::vector<engine::ObjectId> SceneObjects;  // indexed by SceneType value
    engine::Event<SceneType, SceneType> onPresentingSceneChange;
    static inline bool inGameFlag = false;

    bool isPlayWordAnim = false;
    bool isLevelCompleted = false;
    bool isChangingScene = false;

    void Awake() override;
    void Start() override;

    void SwitchToHomeScene();
    void SwitchToPlayGameScene();
    void SwitchToCompleteGameScene();
    void SwitchToSelectChapterScene();
    void SwitchToSelectLevelScene();

    // The screen controller of a state type: each controller publishes itself
    // here when it is created (the latest one counts); a destroyed one is
    // missing. A state binds it when the state is first made.
    void PublishController(SceneType type, IViewControllerDelegate* controller);
    IViewControllerDelegate* PublishedController(SceneType type) const;

    UISceneStateMachine* PresentingSceneFSM() const { return _currentFSM; }
    void SetPresentingSceneFSM(UISceneStateMachine* value);

    UISceneStateMachine* HomeFSM();
    UISceneStateMachine* PlayFSM();
    UISceneStateMachine* CompleteGameFSM();
    UISceneStateMachine* ChapterFSM();
    UISceneStateMachine* LevelFSM();
    UISceneStateMachine* IapFSM();

    void OnWordAnimPlaying();
    void OnWordAnimStop();
    void OnLevelCompleted() { isLevelCompleted = true; }
    void IsLevelCompletedSetToFalse() { isLevelCompleted = false; }
    void ResetIsChangingScene();

    engine::ui::CanvasGroup* backgroundCanvasGroup() const;
    void ShowBackgroundCanvas();
    void HideBackgroundCanvas() {}

  private:
    void OnSceneChanging();
    void PresentingSceneChangeAction(SceneType source, SceneType destination);
    void ActivateSceneObject(SceneType type);
    template <class State>
    UISceneStateMachine* LazyState(SceneType type);
    void FillCoinManagerReferences();
    void HideVideoButton();
    void TryPendingSwitch();

    UISceneStateMachine* _currentFSM = nullptr;
    std::array<std::unique_ptr<UISceneStateMachine>, kSceneTypeCount> states_{};
    struct Published {
        IViewControllerDelegate* controller = nullptr;
        uint64_t serial = 0;  // the controller's component
    };
    std::array<Published, kSceneTypeCount> controllers_{};
    UISceneStateMachine* pendingFSM_ = nullptr;
};
