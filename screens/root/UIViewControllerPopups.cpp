// The popup stack of the interface root.
//
// Besides the stack's rules as the popups expect them (a close re-enters the
// stack from the popup's own CloseView), a popup that closes while covered by
// another one is taken out of the middle of the stack: otherwise it would
// come back as the "top" of an empty screen, keep onPopupViewOnScreen (and so
// the board's touch gate) raised, and swallow a back key. A popup whose
// component is gone is dropped without a call.
#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/GraphicRaycaster.h"
#include "screens/root/IPopupView.h"
#include "screens/root/UIViewController.h"
#include "toolkit/scaling/LayerManager.h"

namespace {

bool Alive(const UIViewController::PopupEntry& entry) {
    engine::World* world = engine::World::Current();
    return world && world->FindComponentBySerial(entry.serial) != nullptr;
}

void Close(const UIViewController::PopupEntry& entry) {
    if (Alive(entry)) entry.view->CloseView();
}

}  // namespace

void UIViewController::onPopupViewNumbersChange() {
    if (currentPresendingViewStack.empty()) {
        onPopupViewClear.Raise();
    } else {
        onPopupViewOnScreen.Raise();
    }
}

void UIViewController::SetTopInteractive(bool interactive) {
    engine::GameObject* top = world().Get(currentPresendingViewObjectStack.back());
    if (!top) return;
    top->SetLayer(interactive ? LayerManager::UI : LayerManager::Invisible);
    if (auto* raycaster = top->GetComponent<engine::ui::GraphicRaycaster>()) {
        raycaster->SetEnabled(interactive);
    }
}

void UIViewController::HideForegroundPopView() {
    if (currentPresendingViewObjectStack.empty()) return;
    SetTopInteractive(false);
    onPopupViewClear.Raise();
}

void UIViewController::ShowForegroundPopView() {
    if (currentPresendingViewObjectStack.empty()) return;
    SetTopInteractive(true);
    onPopupViewOnScreen.Raise();
}

void UIViewController::PushViewToPresendingStack(engine::GameObject* obj) {
    if (!currentPresendingViewObjectStack.empty()) HideForegroundPopView();
    IPopupView* view = obj ? obj->GetComponent<IPopupView>() : nullptr;
    if (view) {
        auto* component = dynamic_cast<engine::Component*>(view);
        currentPresendingViewStack.push_back({view, component->serial()});
        currentPresendingViewObjectStack.push_back(obj->id());
    }
    onPopupViewNumbersChange();
}

void UIViewController::PopPresendingViewMatchObject(engine::GameObject* obj) {
    if (currentPresendingViewStack.empty()) return;
    IPopupView* view = obj ? obj->GetComponent<IPopupView>() : nullptr;
    const auto found =
        std::find_if(currentPresendingViewStack.begin(), currentPresendingViewStack.end(),
                     [view](const PopupEntry& e) { return view && e.view == view; });
    if (found != currentPresendingViewStack.end()) {
        const auto index = static_cast<size_t>(found - currentPresendingViewStack.begin());
        if (index + 1 == currentPresendingViewStack.size()) {
            const PopupEntry top = currentPresendingViewStack.back();
            currentPresendingViewStack.pop_back();
            Close(top);
            if (!currentPresendingViewObjectStack.empty())
                currentPresendingViewObjectStack.pop_back();
        } else {
            RemoveCoveredPopup(obj, index);
        }
    }
    ShowForegroundPopView();
    onPopupViewNumbersChange();
}

void UIViewController::RemoveCoveredPopup(engine::GameObject* obj, size_t viewIndex) {
    currentPresendingViewStack.erase(currentPresendingViewStack.begin() +
                                     static_cast<std::ptrdiff_t>(viewIndex));
    auto& objects = currentPresendingViewObjectStack;
    const auto it = std::find(objects.begin(), objects.end(), obj->id());
    if (it != objects.end()) objects.erase(it);
    // It was covered: it comes back uncovered when it is shown again.
    obj->SetLayer(LayerManager::UI);
    if (auto* raycaster = obj->GetComponent<engine::ui::GraphicRaycaster>()) {
        raycaster->SetEnabled(true);
    }
}

void UIViewController::PopViewFromPresendingStack() {
    if (!currentPresendingViewStack.empty()) {
        const PopupEntry top = currentPresendingViewStack.back();
        currentPresendingViewStack.pop_back();
        Close(top);
        if (!currentPresendingViewObjectStack.empty()) currentPresendingViewObjectStack.pop_back();
    }
    ShowForegroundPopView();
    onPopupViewNumbersChange();
}

bool UIViewController::TryHidePresendingView() {
    if (currentPresendingViewStack.empty()) return false;
    PopViewFromPresendingStack();
    return true;
}
