#pragma once
// The rating dialog: five stars and a submit button. SetStarNumber(idx)
// fills stars 0 .. idx. Submit without a chosen star shakes the stars for
// 0.5 s (a tap during the shake does not restart it); with one it raises
// GUIEventHandler's RateCompleted, opens the store page for five stars
// (InviteToGooglePlay), closes, and sends the analytics event "RateStar<n>"
// (n = 1 .. 5).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "screens/root/IPopupView.h"

class RateView : public engine::Component, public IPopupView {
  public:
    static constexpr int kStars = 5;
    static constexpr float kShakeSeconds = 0.5f;

    engine::Color star, noStar;                            // the two star pictures, as colours
    std::vector<engine::ObjectId> starImages;              // five images, in order
    std::vector<engine::ObjectId> starRotationController;  // GUIRotateSeqenceAnimation objects
    bool didSelectStar = false;
    int rateStar = 0;

    void OnEnable() override;

    void SetStarNumber(int idx);
    void Submit();
    void CloseView() override;
    void TrunOffSkakeStars();
    bool shaking() const;

  private:
    void ShakeStars();
    void SetShake(bool on);

    bool closing_ = false;
};
