#include "board/hub/GameEventController.h"

#include "board/hub/ScreenHooks.h"
#include "state/analytics/FlurryManager.h"
#include "state/data/WordDictionary.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace {

void ResetMatchedWord() {
    if (GameData::Instance) GameData::Instance->ResetMatchedWord();
}

void ResetDictionaryBonus() {
    if (GameData::Instance) GameData::Instance->ResetDictionaryBonus();
}

void RaiseOnHub(void (GameEventController::*raise)()) {
    if (GameEventController::Instance) (GameEventController::Instance->*raise)();
}

}  // namespace

void GameEventController::Awake() {
    SingleInstance<GameEventController>::Awake();
    ScreenHooks::EnsureResetRegistered();
    GameInfoHolder::BeforeNextLevelHook = [] {
        RaiseOnHub(&GameEventController::BeforeGoToNextLevel);
    };
    WordDictionary::BonusWordRevealHook = [] { RaiseOnHub(&GameEventController::BonusWordReveal); };
}

void GameEventController::Start() {
    onBeforeGotoNextLevel.Add(this, ResetMatchedWord);
    onBeforeGotoNextLevel.Add(this, ResetDictionaryBonus);

    onLevelCompleted.Add(this, [] {
        if (GameInfoHolder::Instance) GameInfoHolder::Instance->saveCompletedLevelInfo();
    });
    onLevelCompleted.Add(this, ResetMatchedWord);
    onLevelCompleted.Add(this, ResetDictionaryBonus);

    const auto showShop = [] { ScreenHooks::Call(ScreenHooks::ShowIAPViewOnCoinNotEnough); };
    OnFailToHint.Add(this, showShop);
    OnFailToFan.Add(this, showShop);
    OnFailToShuffle.Add(this, showShop);

    onWordCollectCompleted.Add(this,
                               [] { ScreenHooks::Call(ScreenHooks::disableButtonOnGameComplete); });

    onPlayerUseHint.Add(this, [] {
        if (GameData::Instance) GameData::Instance->OnHintSuccess();
    });
    onPlayerUseHint.Add(this, [] {
        if (FlurryManager::Instance) FlurryManager::Instance->ReportHintUse();
    });

    onWordCollectCompleted.Add(this, [] { ScreenHooks::Call(ScreenHooks::OnLevelCompleted); });
}

void GameEventController::OnDestroy() {
    if (Instance == this) {
        GameInfoHolder::BeforeNextLevelHook = nullptr;
        WordDictionary::BonusWordRevealHook = nullptr;
    }
    SingleInstance<GameEventController>::OnDestroy();
}
