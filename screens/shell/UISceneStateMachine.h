#pragma once
// One screen state bound to its screen's controller. Entering a state tells
// its controller, by a timed call named "ViewWillAppear" on the controller
// 0.1 s later, that its view will appear (Next); leaving tells the controller
// at once that its view will disappear and enters the destination.
//
// The controller is the one published by its class when its object was
// created; the states find it through ControllerLookup (the screens fill the
// lookup of their state type), and it is looked up again on demand while it
// is missing. A controller that is destroyed counts as missing.
#include <array>
#include <cstdint>
#include <functional>

#include "screens/shell/SceneType.h"

class IViewControllerDelegate;

class UISceneStateMachine {
  public:
    using Lookup = std::function<IViewControllerDelegate*()>;
    static constexpr float kAppearDelay = 0.1f;

    UISceneStateMachine(SceneType type, IViewControllerDelegate* controller);
    virtual ~UISceneStateMachine() = default;
    UISceneStateMachine(const UISceneStateMachine&) = delete;
    UISceneStateMachine& operator=(const UISceneStateMachine&) = delete;

    // The published controller of each state type; empty lookups find nothing.
    static void SetControllerLookup(SceneType type, Lookup lookup);
    static IViewControllerDelegate* PublishedController(SceneType type);

    virtual void EnterFrom(UISceneStateMachine* fromState);
    virtual void Next();
    virtual void LeaveTo(UISceneStateMachine* toState);

    IViewControllerDelegate* viewController() const;
    void BindViewController(IViewControllerDelegate* controller);
    // Binds the published controller of this state's type.
    void BindPublishedController() { BindViewController(PublishedController(type)); }

    const SceneType type;
    UISceneStateMachine* FromState = nullptr;
    UISceneStateMachine* ToState = nullptr;

  private:
    static void EnsureResetRegistered();
    static inline std::array<Lookup, kSceneTypeCount> lookups_{};

    IViewControllerDelegate* viewController_ = nullptr;
    uint64_t controllerSerial_ = 0;  // the controller's component
};
