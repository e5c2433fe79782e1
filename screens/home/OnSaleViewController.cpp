/*
 * Keeps the popup's object on the root's stack from enabling to closing, skipping the stack calls
 * when there is no root controller.
 */
#include "screens/home/OnSaleViewController.h"

#include "platform/engine/GameObject.h"
#include "screens/root/UIViewController.h"

void OnSaleViewController::OnEnable() {
    closing_ = false;
    if (UIViewController* root = UIViewController::Instance) {
        root->PushViewToPresendingStack(gameObject());
    }
}

void OnSaleViewController::OnDisable() {
    closeViewOnSale();
}

void OnSaleViewController::CloseView() {
    if (closing_) return;
    // Set before the stack and the object are touched, so a nested CloseView() returns at once.
    closing_ = true;
    closeViewOnSale();
    gameObject()->SetActive(false);
}

void OnSaleViewController::closeViewOnSale() {
    if (UIViewController* root = UIViewController::Instance) {
        root->PopPresendingViewMatchObject(gameObject());
    }
}
