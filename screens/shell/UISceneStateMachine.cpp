/*
 * Passes control from one screen state to the next: LeaveTo tells the old controller, records the
 * destination and calls its EnterFrom, which records the source and calls Next to schedule the
 * appear call. Both ends look the controller up through viewController(), so a missing controller
 * only silences the notification and the states still link up.
 */
#include "screens/shell/UISceneStateMachine.h"

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "screens/shell/IViewControllerDelegate.h"

UISceneStateMachine::UISceneStateMachine(SceneType sceneType, IViewControllerDelegate* controller)
    : type(sceneType) {
    BindViewController(controller);
}

void UISceneStateMachine::BindViewController(IViewControllerDelegate* controller) {
    auto* component = dynamic_cast<engine::Component*>(controller);
    if (controller && !component) {
        engine::Log::Warning("A screen controller must be a component; ignored");
        controller = nullptr;
    }
    viewController_ = controller;
    controllerSerial_ = component ? component->serial() : 0;
}

// The stored pointer may outlive its component, so it is returned only while the current world
// still finds the component's serial.
IViewControllerDelegate* UISceneStateMachine::viewController() const {
    if (!viewController_) return nullptr;
    engine::World* world = engine::World::Current();
    if (!world || !world->FindComponentBySerial(controllerSerial_)) return nullptr;
    return viewController_;
}

void UISceneStateMachine::EnterFrom(UISceneStateMachine* fromState) {
    FromState = fromState;
    Next();
}

void UISceneStateMachine::Next() {
    IViewControllerDelegate* controller = viewController();
    if (!controller) return;
    // Never null here: BindViewController drops a controller that is not a component.
    auto* component = dynamic_cast<engine::Component*>(controller);
    component->Invoke("ViewWillAppear", kAppearDelay,
                      [controller] { controller->ViewWillAppear(); });
}

void UISceneStateMachine::LeaveTo(UISceneStateMachine* toState) {
    if (IViewControllerDelegate* controller = viewController()) controller->ViewWillDisappear();
    ToState = toState;
    if (toState) toState->EnterFrom(this);
}
