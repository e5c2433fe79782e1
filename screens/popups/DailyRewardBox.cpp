/*
 * Animates one gift box from the pick to its removal. Select announces the box first, then runs
 * the flash, the bounce and the slide side by side, and the end of the slide opens the box.
 * Abandon and FadeOut share one fade that ends in the object's destruction.
 */
#include "screens/popups/DailyRewardBox.h"

#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "screens/popups/PopupKit.h"

namespace tw = engine::tw;

namespace {

constexpr float kRockAngle = 8;
constexpr float kRockPeriod = 0.25f;

}  // namespace

engine::ui::CanvasGroup* DailyRewardBox::canvasGroup() const {
    return gameObject()->GetComponent<engine::ui::CanvasGroup>();
}

void DailyRewardBox::DisableButton() {
    if (engine::ui::Button* button = popup_kit::ButtonOf(world(), btn)) {
        button->SetInteractable(false);
    }
}

void DailyRewardBox::Select() {
    // Raised before the animations start, so the popup has recorded this box and dismissed the
    // others well before onOpenGiftBox follows.
    onSelectSelfAsDailyReward.Raise(this);
    DisableButton();
    if (engine::ui::Image* mask = popup_kit::ImageOf(world(), giftBoxMask)) {
        tw::DOFade(mask, 0.18f, 0.05f);
        // The mask reaches 0.18 after 0.05 s, holds until 0.15 s and is clear again at 0.25 s.
        tw::DOFade(mask, 0.0f, 0.1f).SetDelay(0.15f);
    }
    tw::Sequence(gameObject()->id())
        .Append(tw::DOScale(transform(), 1.0f, 0.15f))
        .Append(tw::DOScale(transform(), 0.9f, 0.15f))
        .Append(tw::DOScale(transform(), 1.2f, 0.3f));
    // The slide ends at 0.15 + 0.5 = 0.65 s, just after the bounce ends at 0.15 + 0.15 + 0.3 = 0.6
    // s, so the box opens at full size.
    tw::DOAnchorPosX(transform(), 0, 0.5f)
        .SetDelay(0.15f)
        .OnComplete(popup_kit::WhileAlive(this, [](DailyRewardBox& box) {
            box.ShowOpened();
            box.rotateAnimation_ =
                tw::DOLocalRotate(box.transform(), {0, 0, kRockAngle}, kRockPeriod)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::InOutSine);
            box.onOpenGiftBox.Raise();
        }));
}

void DailyRewardBox::ShowOpened() {
    opened_ = true;
    popup_kit::Show(world(), closedLook, false);
    popup_kit::Show(world(), openedLook, true);
}

void DailyRewardBox::Abandon() {
    DisableButton();
    FadeAndDestroy(0.35f);
}

void DailyRewardBox::FadeOut() {
    FadeAndDestroy(0.3f);
}

void DailyRewardBox::FadeAndDestroy(float seconds) {
    engine::ui::CanvasGroup* group = canvasGroup();
    // With no canvas group there is nothing to fade, so the box goes at once.
    if (!group) {
        world().Destroy(gameObject());
        return;
    }
    tw::DOFade(group, 0.0f, seconds)
        .OnComplete(popup_kit::WhileAlive(
            this, [](DailyRewardBox& box) { box.world().Destroy(box.gameObject()); }));
}
