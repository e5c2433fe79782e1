/*
 * Restarts the objects of one list on entering and of the other on leaving, recording the latest
 * direction in didEnter. Null entries are skipped.
 */
#include "toolkit/widgets/UIViewAnimatableButton.h"

void UIViewAnimatableButton::Restart(const std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* o : objects) {
        if (!o) continue;
        if (o->activeSelf()) o->SetActive(false);
        o->SetActive(true);
    }
}

void UIViewAnimatableButton::Enter() {
    Restart(EnterAnimationControlObject);
    didEnter = true;
}

void UIViewAnimatableButton::Evacuate() {
    Restart(EvacuateAnimationControlObject);
    didEnter = false;
}
