#pragma once
// One gift box of the daily reward popup. Every box holds the same drawn
// reward. Select (the box's button) raises onSelectSelfAsDailyReward, flashes
// the mask, bounces the box and slides it to the middle
// (anchored x 0); when it arrives the box shows its opened look instead of
// its closed one, starts to rock and raises onOpenGiftBox. Abandon (another box was picked) fades it out and destroys
// it; FadeOut does the same for the picked box once its reward shows.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "platform/tween/TweenHandle.h"
#include "state/config/ConfigRecords.h"

namespace engine::ui {
class CanvasGroup;
}

class DailyRewardBox : public engine::Component {
  public:
    engine::Event<DailyRewardBox*> onSelectSelfAsDailyReward;
    engine::Event<> onOpenGiftBox;
    DailyRewardItem reward;
    engine::ObjectId btn;          // the box's button
    engine::ObjectId giftBoxMask;  // a white image over the box, flashed on a pick
    engine::ObjectId closedLook;   // the box as it stands (shown until it opens)
    engine::ObjectId openedLook;   // the opened box (hidden until then)

    void Select();
    void Abandon();
    void FadeOut();

    bool rocking() const { return rotateAnimation_.IsActive(); }
    bool opened() const { return opened_; }

  private:
    engine::ui::CanvasGroup* canvasGroup() const;
    void DisableButton();
    void FadeAndDestroy(float seconds);
    void ShowOpened();

    engine::TweenHandle rotateAnimation_;  // the opened box rocking
    bool opened_ = false;
};
