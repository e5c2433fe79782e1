/*
 * Writes the prices of the hint, fan and shuffle labels and the video reward from the
 * configuration. The three priced labels refresh at the start and again when their guide is
 * dismissed; while the guide is presented, the hint and fan ones show FreeGo instead of PriceGo.
 * The hint price also follows the cost multiplier and carries a countdown text.
 */
#include "screens/labels/PriceLabels.h"

#include <cstdio>

#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "screens/guide/GuideViewController.h"
#include "screens/labels/LabelKit.h"
#include "state/progress/ConfigAccess.h"
#include "state/progress/GameData.h"

namespace {

const GameConfigValues& Prices() {
    return ConfigAccess::Values();
}

template <class Label>
void HearGuides(Label* label) {
    GuideViewController* guides = GuideViewController::Instance;
    if (!guides) return;
    // Resolved at compile time: a label type without OnGuideViewPresent() is subscribed to
    // dismissals only.
    if constexpr (requires { label->OnGuideViewPresent(std::string()); }) {
        guides->onGuideViewPresent.Add(
            label, [label](const std::string& type) { label->OnGuideViewPresent(type); });
    }
    guides->onGuideViewDismiss.Add(
        label, [label](const std::string& type) { label->OnGuideViewDismiss(type); });
}

}  // namespace

// --- hint ------------------------------------------------------------------------------

void HintPriceObject::Start() {
    RefreshPrice();
    if (GameData* data = GameData::Instance) {
        data->onHintCostMultiplyChange.Add(this, [this] { RefreshPrice(); });
        data->onCountDownUpdateAction.Add(
            this, [this](int64_t minutes, int64_t seconds) { OnCountDownUpdate(minutes, seconds); });
    }
    HearGuides(this);
}

void HintPriceObject::RefreshPrice() {
    // The factor and price are read inside the work, so a wait for the configuration ends with the
    // values of that moment. A factor of 0.5 and a price of 25 give "12.5".
    label_kit::WhenConfigReady(*this, [this] {
        const float factor = GameData::Instance ? GameData::Instance->HintCostMultiply() : 1;
        label_kit::Write(world(), priceText, label_kit::Number(factor * Prices().HintRequiredCoins));
        label_kit::Show(world(), FreeGo, false);
        label_kit::Show(world(), PriceGo, true);
        label_kit::Show(world(), coundDownObject, false);
    });
}

std::string HintPriceObject::CountDownText(int64_t minutes, int64_t seconds) {
    char buffer[48];
    // Minutes and seconds are padded to two digits but not cut: 5 and 7 give "05:07", 125 and 7
    // give "125:07". Two 64-bit values need at most 41 characters with the colon, so the buffer
    // holds them.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
    return buffer;
}

void HintPriceObject::OnCountDownUpdate(int64_t minutes, int64_t seconds) {
    // Only the text changes here; coundDownObject is not switched on.
    label_kit::Write(world(), coundDownText, CountDownText(minutes, seconds));
}

void HintPriceObject::OnGuideViewPresent(const std::string& type) {
    if (type != kGuideType) return;
    label_kit::Show(world(), FreeGo, true);
    label_kit::Show(world(), PriceGo, false);
    label_kit::Show(world(), coundDownObject, false);
}

void HintPriceObject::OnGuideViewDismiss(const std::string& type) {
    // RefreshPrice() also undoes the switches made when the guide appeared.
    if (type == kGuideType) RefreshPrice();
}

// --- fan -------------------------------------------------------------------------------------

void FanPriceObject::Start() {
    RefreshPrice();
    HearGuides(this);
}

void FanPriceObject::RefreshPrice() {
    label_kit::WhenConfigReady(*this, [this] {
        label_kit::Write(world(), priceText, label_kit::Number(Prices().WholeWordCoins));
        label_kit::Show(world(), FreeGo, false);
        label_kit::Show(world(), PriceGo, true);
        engine::GameObject* countDown = world().Get(countDownObject);
        // The placeholder goes in only while the countdown is hidden or gone, so a visible one
        // keeps its running text.
        if (!countDown || !countDown->activeInHierarchy()) {
            label_kit::Write(world(), countDownText, "--:--");
        }
    });
}

void FanPriceObject::OnGuideViewPresent(const std::string& type) {
    if (type != kGuideType) return;
    label_kit::Show(world(), FreeGo, true);
    label_kit::Show(world(), PriceGo, false);
}

void FanPriceObject::OnGuideViewDismiss(const std::string& type) {
    if (type == kGuideType) RefreshPrice();
}

// --- shuffle ------------------------------------------------------------------------------

void ShufflePriceObject::Start() {
    RefreshPrice();
    HearGuides(this);
}

void ShufflePriceObject::RefreshPrice() {
    label_kit::WhenConfigReady(*this, [this] {
        label_kit::Write(world(), priceText, label_kit::Number(Prices().ShuffleCoins));
    });
}

void ShufflePriceObject::OnGuideViewDismiss(const std::string& type) {
    if (type == kGuideType) RefreshPrice();
}

// --- video -------------------------------------------------------------------------------------

void VideoAddCoins::Start() {
    // A reward of 20 reads "+20", on the component's own object.
    label_kit::Write(world(), gameObject()->id(),
                     "+" + label_kit::Number(Prices().VideoRewardCoins));
}
