/*
 * Ties an object's popup stack entry to its enabled state.
 */
#include "screens/root/GuiPopStackView.h"

#include "screens/root/UIViewController.h"

void GuiPopStackView::OnEnable() {
    if (UIViewController::Instance)
        UIViewController::Instance->PushViewToPresendingStack(gameObject());
}

void GuiPopStackView::OnDisable() {
    if (UIViewController::Instance) {
        UIViewController::Instance->PopPresendingViewMatchObject(gameObject());
    }
}

void GuiPopStackView::CloseView() {
    // Switching off runs OnDisable, which removes the stack entry, so no pop is needed here.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}
