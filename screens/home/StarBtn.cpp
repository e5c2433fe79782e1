#include "screens/home/StarBtn.h"

#include "platform/tween/TransformTweens.h"
#include "screens/home/HomeViewController.h"

void StarBtn::Start() {
    if (HomeViewController* home = HomeViewController::Instance) {
        home->onViewWillDisAppear.Add(this, [this] { onViewDisappear(); });
    }
}

void StarBtn::onViewDisappear() {
    engine::tw::DOScale(transform(), 0.0f, kShrinkSeconds);
}
