/*
 * Turns the enabling and disabling of a guide's object into the presenter's events, then covers or
 * uncovers the foreground popup. Each singleton is checked separately, so a missing one skips just
 * its own part.
 */
#include "screens/guide/GuideViewScript.h"

#include "screens/guide/GuideViewController.h"
#include "screens/root/UIViewController.h"

void GuideViewScript::OnEnable() {
    if (GuideViewController* guides = GuideViewController::Instance) {
        guides->GuideViewPresent(guideViewType);
    }
    if (HidePopViewOnEnable && UIViewController::Instance) {
        UIViewController::Instance->HideForegroundPopView();
    }
}

void GuideViewScript::OnDisable() {
    if (GuideViewController* guides = GuideViewController::Instance) {
        guides->GuideViewDismiss(guideViewType);
    }
    if (ShowPopViewOnDisable && UIViewController::Instance) {
        UIViewController::Instance->ShowForegroundPopView();
    }
}
