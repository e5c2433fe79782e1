#pragma once
// One screen state bound to its screen's controller. Entering a state tells
// its controller, by a timed call named "ViewWillAppear" on the controller
// 0.1 s later, that its view will appear (Next); leaving tells the controller
// at once that its view will disappear and enters the destination.
//
// The controller is bound by the scene manager: the one published for the
// state's type (ApplicationSceneManager::PublishController). A controller that
// is destroyed counts as missing.
#include <cstdint>

#include "screens/shell/SceneType.h"

class IViewControllerDelegate;

class UISceneStateMachine {
  public:
    static constexpr float kAppearDelay = 0.1f;

    UISceneStateMachine(SceneType type, IViewControllerDelegate* controller);
    virtual ~UISceneStateMachine() = default;
    UISceneStateMachine(const UISceneStateMachine&) = delete;
    UISceneStateMachine& operator=(const UISceneStateMachine&) = delete;

    virtual void EnterFrom(UISceneStateMachine* fromState);
    virtual void Next();
    virtual void LeaveTo(UISceneStateMachine* toState);

    IViewControllerDelegate* viewController() const;
    void BindViewController(IViewControllerDelegate* controller);

    const SceneType type;
    UISceneStateMachine* FromState = nullptr;
    UISceneStateMachine* ToState = nullptr;

  private:
    IViewControllerDelegate* viewController_ = nullptr;
    uint64_t controllerSerial_ = 0;  // the controller's component
};
