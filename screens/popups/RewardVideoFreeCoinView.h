#pragma once
// The video-for-coins dialog: "watch a video for N coins" and a watch button.
// It is the content of the guide presenter's free-coins panel and closes
// through the backdrop controller on its own object (the ICloseView found on
// the first enable), which fades the panel out and switches it off, so that
// the presenter can switch the same panel on again.
//
// Each opening: the first press of the watch button asks the ad policy for a
// rewarded video when one is ready; from then on the close button and Back
// do nothing, and the video's outcome closes the dialog: completed, five
// coins fly from coinGeneratePlace to the "CoinTarget" counter and the dialog
// closes 0.75 s after the flight starts; interrupted (closed early, or the
// show failed), it closes at once. With no video ready nothing is asked for
// and the dialog can still be closed. The coins are paid by the coin rules.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "screens/root/IPopupView.h"

class ICloseView;

class RewardVideoFreeCoinView : public engine::Component, public IPopupView {
  public:
    static constexpr float kCloseDelay = 0.75f;
    static constexpr float kCoinIconY = 38.6f;
    static constexpr const char* kAmountPlaceholder = "{0}";
    // The placeholder word of the right-to-left texts.
    static constexpr const char* kRtlPlaceholder =
        "\u0644\u0639\u0628\u0644\u0639\u0628\u0644\u0639\u0628\u0644\u0639\u0628";

    ICloseView* closeViewHandler = nullptr;
    engine::ObjectId coinGeneratePlace, coinRect, msg, btntxt;
    std::string coinTemplate;
    engine::Transform* selfTranfsorm = nullptr;
    bool didClose = false;
    bool didShowVideo = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowVideo();
    void close();
    void CloseView() override;
    void CloseAnyway();
    void PlayCoinAnimation();

    // The coin icon's x for an amount of `coins`; none leaves the icon where it is.
    static std::optional<float> CoinIconX(float coins);
    // The message for `coins`: the text with the amount in its placeholder.
    static std::string Message(const std::string& text, float coins, bool rightToLeft);

  private:
    void SetUpMessage();
    // The backdrop's fade-out; without a backdrop, switched off at once.
    void CloseThroughHandler();
};
