/*
 * Builds the list of found bonus words anew on each enable and runs the popup's timed closing. The
 * rows are instantiated from a template and filled from the shared WordDictionary. The closing_
 * flag spans one opening: OnEnable clears it and CloseView sets it.
 */
#include "screens/popups/BonusDictionaryViewController.h"

#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "screens/popups/BonusDictionaryItem.h"
#include "screens/popups/PopupKit.h"
#include "screens/root/UIViewController.h"
#include "state/data/WordDictionary.h"

namespace tw = engine::tw;
using popup_kit::WhileAlive;

// Both objects go off before the chosen one goes on, so an animation object that was already on is
// switched on afresh. An empty id leaves both off.
void BonusDictionaryViewController::SwitchAnimations(engine::ObjectId on) {
    popup_kit::Show(world(), showAnimationObj, false);
    popup_kit::Show(world(), hideAnimationObj, false);
    popup_kit::Show(world(), on, true);
}

void BonusDictionaryViewController::OnEnable() {
    closing_ = false;
    SwitchAnimations(showAnimationObj);
    if (engine::ui::Image* shadow = popup_kit::ImageOf(world(), backgroundShadow)) {
        // Stops a fade still running from the last closing, which would otherwise pull the alpha
        // against this one.
        tw::Kill(shadow->gameObject()->id());
        tw::DOFade(shadow, kShadowAlpha, kShowSeconds);
    }
    layoutBonusWord();
    if (UIViewController::Instance)
        UIViewController::Instance->PushViewToPresendingStack(gameObject());
}

void BonusDictionaryViewController::OnDisable() {
    SwitchAnimations({});
    if (UIViewController::Instance)
        UIViewController::Instance->PopPresendingViewMatchObject(gameObject());
}

void BonusDictionaryViewController::layoutBonusWord() {
    engine::GameObject* rows = world().Get(wordItemTransform);
    if (!rows) return;
    // The rows are collected first, so that destroying them cannot disturb the walk over the
    // children.
    std::vector<engine::GameObject*> earlier;
    for (engine::Transform* child : rows->transform()->children())
        earlier.push_back(child->gameObject());
    for (engine::GameObject* row : earlier) {
        row->SetActive(false);
        world().Destroy(row);
    }
    const WordDictionary* dictionary = WordDictionary::Instance;
    if (!dictionary) return;
    for (const std::string& word : dictionary->playerDiscoveredBonusWord) {
        engine::GameObject* row = world().Instantiate(itemTemplate, rows->transform());
        // The rows share one template, so a failed instantiation ends the build.
        if (!row) return;
        row->transform()->SetParent(rows->transform(), false);
        row->transform()->SetLocalScale(engine::Vector3::one());
        row->SetActive(true);
        auto* item = row->GetComponent<BonusDictionaryItem>();
        if (!item) continue;
        item->vc = this;
        item->SetWord(word);
    }
}

void BonusDictionaryViewController::CloseView() {
    if (closing_ || !gameObject()->activeInHierarchy()) return;
    closing_ = true;
    SwitchAnimations(hideAnimationObj);
    auto closed = WhileAlive(this, [](BonusDictionaryViewController& vc) {
        if (UIViewController::Instance)
            UIViewController::Instance->PopPresendingViewMatchObject(vc.gameObject());
        vc.gameObject()->SetActive(false);
    });
    if (engine::ui::Image* shadow = popup_kit::ImageOf(world(), backgroundShadow)) {
        tw::Kill(shadow->gameObject()->id());
        tw::DOFade(shadow, 0.0f, kHideSeconds).OnComplete(closed);
    } else {
        // Without a backdrop there is no fade to wait for; a timer of the same length gives the
        // hide animation its time.
        Invoke("Closed", kHideSeconds, closed);
    }
}
