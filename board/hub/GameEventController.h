#pragma once
// The in-level event hub of both boards: nineteen events, each with one raising
// operation that raises it when it has listeners, and the start and end of a
// found word's animation (onWordAnimPlaying / onWordAnimStop), during which
// the screens hold their state switches.
//
// At its Start the hub wires the data and analytics handlers, in this order:
//   onBeforeGotoNextLevel:  GameData.ResetMatchedWord, GameData.ResetDictionaryBonus
//   onLevelCompleted:       GameInfoHolder.saveCompletedLevelInfo,
//                           GameData.ResetMatchedWord, GameData.ResetDictionaryBonus
//   onPlayerUseHint:        GameData.OnHintSuccess, FlurryManager.ReportHintUse
// and passes on two events of the state layer as its own: GameInfoHolder's
// onBeforeGotoNextLevel and WordDictionary's onBonusWordReveal. The screens'
// handlers (the coin shop on a failed tool, the interface root's button lock
// and the scene manager's completed flag on the last word) are subscribed by
// the composition root, in that order, when the scene is built. Other objects
// add their own listeners when they start or are enabled.
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "toolkit/singleton/SingleInstance.h"

class PickedLetter;

class GameEventController : public SingleInstance<GameEventController> {
  public:
    engine::Event<> onWordCollectCompleted;
    engine::Event<int> onPickupStarWord;
    engine::Event<> onWordReveal;
    engine::Event<> onBonusWordReveal;
    engine::Event<> onLevelCompleted;
    engine::Event<> onBeforeGotoNextLevel;
    engine::Event<> afterAddWordAnimation;
    engine::Event<PickedLetter*> onAddWord;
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
    engine::Event<> onWordAnimPlaying;
    engine::Event<> onWordAnimStop;

    void Start() override;

    void WordCollectCompleted() { onWordCollectCompleted.Raise(); }
    void PickupStarWord(int length) { onPickupStarWord.Raise(length); }
    void WordReveal() { onWordReveal.Raise(); }
    void BonusWordReveal() { onBonusWordReveal.Raise(); }
    void LevelCompleted() { onLevelCompleted.Raise(); }
    void BeforeGoToNextLevel() { onBeforeGotoNextLevel.Raise(); }
    void OnAddWordAnimationComplete() { afterAddWordAnimation.Raise(); }
    void InvokeAfterAddWordAnimation() { afterAddWordAnimation.Raise(); }
    void AddWord(PickedLetter* letter) { onAddWord.Raise(letter); }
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
    void WordAnimPlaying() { onWordAnimPlaying.Raise(); }
    void WordAnimStop() { onWordAnimStop.Raise(); }
};
