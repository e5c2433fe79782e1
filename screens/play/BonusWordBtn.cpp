/*
 * Turns each new bonus word into a chain of effects that ends in a payment. FoundNewBonusWord
 * counts the word and launches its flight, OnBonusAnimOver bursts the rings on landing, UpdateText
 * copies the unpaid count into BonusWordNumber, and DeliverBonusCredit flies coins and pays that
 * amount when they arrive. unpaidWords_ is the running count and BonusWordNumber the amount of the
 * payout at hand, so UpdateText has to run before DeliverBonusCredit.
 */
#include "screens/play/BonusWordBtn.h"

#include <algorithm>
#include <memory>

#include "board/label/FlyBonusWordController.h"
#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "screens/guide/GuideViewController.h"
#include "screens/popups/PopupKit.h"
#include "state/coins/CoinFlight.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/data/WordDictionary.h"
#include "toolkit/views/FadeTweens.h"

namespace tw = engine::tw;
using popup_kit::WhileAlive;

namespace {

constexpr float kRingSeconds = 0.3f;
constexpr float kRingStagger = 0.05f;
constexpr float kRingScale = 1.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseUp = 0.2f;
constexpr float kPulseDown = 0.1f;
constexpr float kCoinStagger = 0.1f;
constexpr float kCoinSoundStagger = 0.02f;
constexpr float kCoinStartScale = 0.5f;
constexpr float kCoinMidScale = 0.7f;
constexpr float kCoinStartAlpha = 0.5f;
constexpr int kCurveResolution = 10;

size_t DiscoveredWords() {
    const WordDictionary* dictionary = WordDictionary::Instance;
    return dictionary ? dictionary->playerDiscoveredBonusWord.size() : 0;
}

}  // namespace

void BonusWordBtn::Awake() {
    SingleInstance<BonusWordBtn>::Awake();
    selfTransform = transform();
}

void BonusWordBtn::Start() {
    if (GuideViewController* guides = GuideViewController::Instance) {
        guides->onGuideViewPresent.Add(
            this, [this](const std::string& type) { OnGuideViewPresent(type); });
        guides->onGuideViewDismiss.Add(
            this, [this](const std::string& type) { OnGuideViewDismiss(type); });
    }
    UpdateText();
}

void BonusWordBtn::FoundNewBonusWord() {
    const WordDictionary* dictionary = WordDictionary::Instance;
    if (!dictionary || dictionary->playerDiscoveredBonusWord.empty()) return;
    // Counted before the flight, so a payout begun by an earlier word's landing includes this one.
    // With two words in the air, the first landing pays for both and the second finds nothing left
    // to pay.
    ++unpaidWords_;
    auto arrived = WhileAlive(this, [](BonusWordBtn& button) { button.OnBonusAnimOver(); });
    engine::Transform* target = popup_kit::Rect(world(), self);
    FlyBonusWordController* flight = FlyBonusWordController::Instance;
    // Without a flight controller or a target the landing step runs at once, so the word still
    // reaches the counter and the payout.
    if (!flight || !target) {
        arrived();
        return;
    }
    flight->OnFoundNewBonusWord(dictionary->playerDiscoveredBonusWord.back(), target, arrived);
}

void BonusWordBtn::OnBonusAnimOver() {
    for (int i = 0; i < kRings; ++i) {
        engine::GameObject* ring = world().Instantiate(ringTemplate, transform());
        if (!ring) break;
        engine::Transform* t = ring->transform();
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetAnchoredPosition({0, 0});
        ring->SetActive(true);
        // The delays run 0, 0.05 up to 0.2 s, so the fifth ring ends 0.5 s after the landing.
        const float delay = static_cast<float>(i) * kRingStagger;
        if (auto* image = ring->GetComponent<engine::ui::Graphic>()) {
            FadeTweens::DOFade(image, 0, kRingSeconds).SetDelay(delay);
        }
        // The ring is looked up by id when its tween ends, so one that has already been destroyed
        // is skipped.
        const engine::ObjectId id = ring->id();
        tw::DOScale(t, kRingScale, kRingSeconds).SetDelay(delay).OnComplete([id] {
            engine::World& w = engine::World::Get();
            if (engine::GameObject* r = w.Get(id)) w.Destroy(r);
        });
    }
    UpdateText();
    DeliverBonusCredit();
}

void BonusWordBtn::UpdateText() {
    BonusWordNumber = unpaidWords_;
    const size_t discovered = DiscoveredWords();
    // The number shown is the dictionary's discovered total, not the unpaid count, but it appears
    // only while something is unpaid: 7 discovered with 2 unpaid reads "7", and 7 with none unpaid
    // is blank.
    ShowCount(discovered == 0 || BonusWordNumber == 0 ? "" : std::to_string(discovered));
}

void BonusWordBtn::ShowCount(const std::string& text) {
    popup_kit::Write(world(), bonusWordNumberText, text);
}

void BonusWordBtn::BonusWordAlreadyExist(const std::string&) {
    engine::Transform* target = popup_kit::Rect(world(), self);
    if (!target) return;
    // Stops a pulse still running, so that two tweens do not drive the same scale when the word is
    // entered again quickly.
    tw::DOKill(target);
    engine::SequenceHandle pulse = tw::Sequence(target->gameObject()->id());
    pulse.Append(tw::DOScale(target, kPulseScale, kPulseUp));
    pulse.Append(tw::DOScale(target, 1.0f, kPulseDown));
}

void BonusWordBtn::DeliverBonusCredit() {
    // Copied now because UpdateText can change BonusWordNumber while the coins are in the air.
    const int paying = BonusWordNumber;
    PlayCoinAnimation([paying] {
        if (PlayerCoinManager* coins = PlayerCoinManager::Instance) {
            coins->PlayerFindBonusWord(paying);
        }
    });
}

void BonusWordBtn::PlayCoinAnimation(std::function<void()> callback) {
    if (BonusWordNumber <= 0) return;
    engine::GameObject* destination = world().Get(coinAnimationDestination);
    // Returning here leaves unpaidWords_ as it was and does not run the callback, so the words
    // stay owed and go into a later payout.
    if (!destination || !selfTransform || coinTemplate.empty()) return;
    // The words of this flight are paid by it: a word collected while the
    // coins fly waits for the next payout.
    unpaidWords_ = std::max(0, unpaidWords_ - BonusWordNumber);

    CoinFlightSettings flight;
    flight.parent = selfTransform;
    flight.target = destination->transform();
    flight.coinTemplate = coinTemplate;
    // The cap limits the coins shown, not the sum: 8 words fly five coins, and the callback still
    // pays for 8.
    flight.coinCount = std::min(BonusWordNumber, kMaxCoins);
    flight.scaleMin = flight.scaleMax = kCoinStartScale;
    flight.startAlpha = kCoinStartAlpha;
    flight.duration = coinAnimationDuration;
    flight.stagger = kCoinStagger;
    flight.soundStagger = kCoinSoundStagger;
    flight.curve = CoinCurveShape::RaisedMidpoint;
    flight.resolution = kCurveResolution;
    // Scale and fade each take two halves of the flight. At the default 0.5 s a coin spends 0.25 s
    // growing to 0.7 and turning opaque, then 0.25 s shrinking to 0.5 and fading out.
    const float half = coinAnimationDuration * 0.5f;
    flight.scaleSteps = {{kCoinMidScale, half}, {kCoinStartScale, half}};
    flight.fadeSteps = {{1, half}, {0, half}};
    auto emptied = WhileAlive(this, [](BonusWordBtn& button) {
        button.BonusWordNumber = 0;
        button.ShowCount("");
    });
    // Payment comes before the counter is emptied. The payout callback holds only the amount and
    // needs no button, while `emptied` writes to the button and so goes through WhileAlive.
    flight.onFlightArrived = [callback = std::move(callback), emptied] {
        if (callback) callback();
        emptied();
    };
    CoinFlight::Play(flight);
}

void BonusWordBtn::OnGuideViewPresent(const std::string& type) {
    if (type != kGuideType) return;
    if (engine::Transform* parent = transform()->parent())
        guideLift_.Lift(parent->gameObject(), kGuideSortingOrder, true);
}

void BonusWordBtn::OnGuideViewDismiss(const std::string& type) {
    if (type == kGuideType) guideLift_.Drop(world());
}
