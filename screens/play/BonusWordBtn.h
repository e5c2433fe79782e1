#pragma once
// The play screen's bonus-word button. A newly collected bonus word flies
// into it (the word flight of FlyBonusWordController), bursts five rings and
// updates the counter, which shows how many bonus words the level has; a
// bonus word entered again makes the button pulse. The payout flies up to
// five coins from the button to the coin counter and, when the last one
// arrives, pays BonusWordRewardCoins for each word collected since the last
// payout, then empties the counter.
//
// BonusWordNumber is the number of words to pay for: the words collected
// (FoundNewBonusWord) and not yet paid. Words found before the game started
// were paid when they were found, so a restart pays nothing twice.
//
// While the first-bonus-word guide is up, the button's parent gets a canvas
// of its own (sorting order 12) and a raycaster, so the button shows and
// answers above the guide's overlay.
#include <functional>
#include <string>

#include "platform/engine/ObjectId.h"
#include "screens/root/GuideLift.h"
#include "toolkit/singleton/SingleInstance.h"

class BonusWordBtn : public SingleInstance<BonusWordBtn> {
  public:
    static constexpr const char* kGuideType = "FirstFoundBonusWord";
    static constexpr const char* kRingTemplatePath = "Prefabs/BonusWordRing";
    static constexpr int kGuideSortingOrder = 12;
    static constexpr int kMaxCoins = 5;
    static constexpr int kRings = 5;

    engine::ObjectId bonusWordNumberText;  // text
    engine::ObjectId self;                 // rect: the flight's target, pulses
    std::string coinTemplate;
    engine::ObjectId coinAnimationDestination;
    std::string ringTemplate = kRingTemplatePath;
    engine::Transform* selfTransform = nullptr;
    int BonusWordNumber = 0;
    float coinAnimationDuration = 0.5f;

    void Awake() override;
    void Start() override;

    void FoundNewBonusWord();
    void OnBonusAnimOver();
    void BonusWordAlreadyExist(const std::string& word);
    void UpdateText();
    void DeliverBonusCredit();
    void PlayCoinAnimation(std::function<void()> callback);
    void OnGuideViewPresent(const std::string& type);
    void OnGuideViewDismiss(const std::string& type);

  private:
    void ShowCount(const std::string& text);

    int unpaidWords_ = 0;  // collected since the last payout began
    GuideLift guideLift_;
};
