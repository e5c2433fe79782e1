/*
 * Connects the hub's events to the data and analytics singletons and repeats two state-layer
 * events as hub events. Handlers look their singleton up when the event is raised, so those
 * objects may be created after the hub.
 */
#include "board/hub/GameEventController.h"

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

}  // namespace

void GameEventController::Start() {
    onBeforeGotoNextLevel.Add(this, ResetMatchedWord);
    onBeforeGotoNextLevel.Add(this, ResetDictionaryBonus);

    // The save is added ahead of both resets, so it runs before the matched words and dictionary
    // bonus are reset.
    onLevelCompleted.Add(this, [] {
        if (GameInfoHolder::Instance) GameInfoHolder::Instance->saveCompletedLevelInfo();
    });
    onLevelCompleted.Add(this, ResetMatchedWord);
    onLevelCompleted.Add(this, ResetDictionaryBonus);

    onPlayerUseHint.Add(this, [] {
        if (GameData::Instance) GameData::Instance->OnHintSuccess();
    });
    onPlayerUseHint.Add(this, [] {
        if (FlurryManager::Instance) FlurryManager::Instance->ReportHintUse();
    });

    // Unlike the handlers above, these two sources are looked up once, so they must exist when
    // Start runs or their events are not passed on.
    if (GameInfoHolder* holder = GameInfoHolder::Instance) {
        holder->onBeforeGotoNextLevel.Add(this, [this] { BeforeGoToNextLevel(); });
    }
    if (WordDictionary* dictionary = WordDictionary::Instance) {
        dictionary->onBonusWordReveal.Add(this, [this] { BonusWordReveal(); });
    }
}
