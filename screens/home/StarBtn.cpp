#include "screens/home/StarBtn.h"

#include "platform/tween/TransformTweens.h"
#include "screens/home/HomeViewController.h"

void StarBtn::Start() {
    if (HomeViewController* home = HomeViewController::Instance) {
        home->onViewWillDisAppear.Add(this, [this] { onViewDisappear(); });
        // It grows back when the screen comes again (it would stay away for
        // the rest of the run otherwise).
        home->onViewWillAppear.Add(this, [this] { onViewAppear(); });
    }
}

void StarBtn::onViewAppear() {
    engine::tw::DOScale(transform(), 1.0f, kShrinkSeconds);
}

void StarBtn::onViewDisappear() {
    engine::tw::DOScale(transform(), 0.0f, kShrinkSeconds);
}
