#pragma once
// The coin shop popup: a panel of coin packs. The interface root sets
// showNormalView before it opens the shop: true from the coin button, false
// when a tool was refused for want of coins, which adds the "need more
// coins" message (98 high) above the packs; the special-offer row (178 high)
// shows when the special offer was shown in this launch. The panel is
// 950.7 wide and 1162.5 high plus those rows.
//
// CloseView (close button, back key through the popup stack) runs once per
// opening: the disappear animation starts, the shop leaves the stack and is
// switched off 0.5 s later; when a rewarded video is ready at that moment,
// the guide presenter's free-coins video panel is shown. The packs' buttons
// buy nothing.
//
// A world's teardown restores showNormalView.
#include "platform/engine/ObjectId.h"
#include "screens/root/IPopupView.h"
#include "toolkit/singleton/SingleInstance.h"

class IAPViewController : public SingleInstance<IAPViewController>, public IPopupView {
  public:
    static constexpr float kWidth = 950.7f;
    static constexpr float kHeight = 1162.5f;
    static constexpr float kNeedMoreCoinsHeight = 98;
    static constexpr float kOnSaleHeight = 178;
    static constexpr float kDeactivateDelay = 0.5f;

    static inline bool showNormalView = true;

    engine::ObjectId AppearController, DisappearController;
    engine::ObjectId needMoreCoinMsg, onSale;
    engine::ObjectId View;
    engine::ObjectId packs;  // the packs' column, placed under the rows shown
    bool didClickClose = false;

    void OnEnable() override;
    void OnDisable() override;

    void SetUpView();
    void CloseView() override;
    void DeactiveObject();

  private:
    void AnimationsOff();
};
