#pragma once
// The prices on the three tool buttons and the coins of the reward-video
// button. Each price is written once the configuration is ready, before the
// first frame and again on the changes below; the hint and fan prices give
// way to a free badge while the guide of their tool is on screen, and every
// price is refreshed when its tool's guide goes:
//   HintPriceObject    - HintCostMultiply x HintRequiredCoins (12.5 at half
//                        price); refreshed when the factor changes; the
//                        half-price countdown written as "mm:ss" every second
//                        (its object stays hidden after each refresh); guide
//                        "Hint";
//   FanPriceObject     - WholeWordCoins; guide "Fan"; "--:--" in its countdown
//                        while that is hidden;
//   ShufflePriceObject - ShuffleCoins; refreshed when the guide "Shuffle" goes;
//   VideoAddCoins      - "+" and VideoRewardCoins on its own label, as the
//                        configuration holds it before the first frame.
// Guides of other types are ignored. Every subscription lasts the label's life.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class HintPriceObject : public engine::Component {
  public:
    static constexpr const char* kGuideType = "Hint";

    engine::ObjectId priceText, coundDownText;
    engine::ObjectId coundDownObject, FreeGo, PriceGo;

    void Start() override;

    void RefreshPrice();
    void OnCountDownUpdate(int64_t minutes, int64_t seconds);
    void OnGuideViewPresent(const std::string& type);
    void OnGuideViewDismiss(const std::string& type);

    // "{0:D2}:{1:D2}" of the minutes and seconds.
    static std::string CountDownText(int64_t minutes, int64_t seconds);
};

class FanPriceObject : public engine::Component {
  public:
    static constexpr const char* kGuideType = "Fan";

    engine::ObjectId priceText, countDownText;
    engine::ObjectId FreeGo, PriceGo, countDownObject;

    void Start() override;

    void RefreshPrice();
    void OnGuideViewPresent(const std::string& type);
    void OnGuideViewDismiss(const std::string& type);
};

class ShufflePriceObject : public engine::Component {
  public:
    static constexpr const char* kGuideType = "Shuffle";

    engine::ObjectId priceText;

    void Start() override;

    void RefreshPrice();
    void OnGuideViewDismiss(const std::string& type);
};

class VideoAddCoins : public engine::Component {
  public:
    void Start() override;
};
