#pragma once
// The in-level event hub of both boards: nineteen events, each with one raising
// operation that raises it when it has listeners.
//
// At its Start the hub wires the data, screen and analytics handlers, in this
// order (the screen handlers go through ScreenHooks, board/hub/ScreenHooks.h):
//   onBeforeGotoNextLevel:  GameData.ResetMatchedWord, GameData.ResetDictionaryBonus
//   onLevelCompleted:       GameInfoHolder.saveCompletedLevelInfo,
//                           GameData.ResetMatchedWord, GameData.ResetDictionaryBonus
//   OnFailToHint, OnFailToFan, OnFailToShuffle: ShowIAPViewOnCoinNotEnough
//   onWordCollectCompleted: disableButtonOnGameComplete
//   onPlayerUseHint:        GameData.OnHintSuccess, FlurryManager.ReportHintUse
//   onWordCollectCompleted: OnLevelCompleted (scene manager)
// Other objects add their own listeners when they start or are enabled.
//
// When created it also fills the state layer's hooks that raise its events:
// GameInfoHolder::BeforeNextLevelHook (onBeforeGotoNextLevel) and
// WordDictionary::BonusWordRevealHook (onBonusWordReveal).
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "toolkit/singleton/SingleInstance.h"

class WordBlocksLetter;

class GameEventController : public SingleInstance<GameEventController> {
  public:
    engine::Event<> onWordCollectCompleted;
    engine::Event<int> onPickupStarWord;
    engine::Event<> onWordReveal;
    engine::Event<> onBonusWordReveal;
    engine::Event<> onLevelCompleted;
    engine::Event<> onBeforeGotoNextLevel;
    engine::Event<> afterAddWordAnimation;
    engine::Event<WordBlocksLetter*> onAddWord;
    engine::Event<> onFingerLeftScreen;
    engine::Event<> onCleanAllSelectWord;
    engine::Event<int> onRemoveSelectWordAtIndex;
    engine::Event<engine::Vector3, bool> onAddAnchorPoint;
    engine::Event<engine::Vector3> onUpdateLastAnchorPoint;
    engine::Event<bool> onRemoveAnchorPoint;
    engine::Event<> OnFailToHint;
    engine::Event<> OnFailToFan;
    engine::Event<> OnFailToShuffle;
    engine::Event<> onPlayerUseHint;
    engine::Event<> onOneWordToGo;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void WordCollectCompleted() { onWordCollectCompleted.Raise(); }
    void PickupStarWord(int length) { onPickupStarWord.Raise(length); }
    void WordReveal() { onWordReveal.Raise(); }
    void BonusWordReveal() { onBonusWordReveal.Raise(); }
    void LevelCompleted() { onLevelCompleted.Raise(); }
    void BeforeGoToNextLevel() { onBeforeGotoNextLevel.Raise(); }
    void OnAddWordAnimationComplete() { afterAddWordAnimation.Raise(); }
    void InvokeAfterAddWordAnimation() { afterAddWordAnimation.Raise(); }
    void AddWord(WordBlocksLetter* block) { onAddWord.Raise(block); }
    void FingerLeftScreen() { onFingerLeftScreen.Raise(); }
    void CleanAllAnchorPoints() { onCleanAllSelectWord.Raise(); }
    void RemoveAnchorPointAtIndex(int index) { onRemoveSelectWordAtIndex.Raise(index); }
    void AddAnchorPoint(engine::Vector3 point, bool fromPointer) {
        onAddAnchorPoint.Raise(point, fromPointer);
    }
    void UpdateLastAnchorPoint(engine::Vector3 point) { onUpdateLastAnchorPoint.Raise(point); }
    void RemoveAnchorPoint(bool atLastIndex) { onRemoveAnchorPoint.Raise(atLastIndex); }
    void FailToHint() { OnFailToHint.Raise(); }
    void FailToFan() { OnFailToFan.Raise(); }
    void FailToShuffle() { OnFailToShuffle.Raise(); }
    void PlayerUseHint() { onPlayerUseHint.Raise(); }
    void OneWordToGo() { onOneWordToGo.Raise(); }
};
