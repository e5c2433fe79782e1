/*
 * Drives the level-complete screen from its appearance to the player's exit. The controller's
 * appear event starts one of two timed reveals, chosen by whether the level is new; each ends by
 * showing the next button and giving it a face. Continue then branches on the same two questions,
 * new level and chapter end, and leaves for the next level or the chapter list. Singletons are
 * tested for null before use.
 */
#include "screens/complete/CompleteGameView.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "screens/complete/CompleteLevelViewController.h"
#include "screens/complete/LevelCompletion.h"
#include "screens/complete/NextBtn.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "services/ads/IAdPolicy.h"
#include "state/analytics/FlurryManager.h"
#include "state/app/GUIEventHandler.h"
#include "state/app/SoundManager.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/config/GameConfig.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/ConfigAccess.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace {

void PlayUISound(const char* name) {
    if (SoundManager* sound = SoundManager::Instance) sound->PlayUIAudio(name);
}

// Drops each underscore wherever it stands, so "a_b_" becomes "ab".
std::string PrefixWithoutUnderscores() {
    std::string prefix = BackgroundControl::GetLanguagePrefix();
    prefix.erase(std::remove(prefix.begin(), prefix.end(), '_'), prefix.end());
    return prefix;
}

}  // namespace

void CompleteGameView::Start() {
    if (engine::GameObject* object = world().Get(nextBtnObject)) {
        nextBtn = object->GetComponent<NextBtn>();
    }
    // A controller assigned beforehand wins. If none is published by now either, nothing
    // subscribes and no appear event reaches this view.
    if (!controller) controller = CompleteLevelViewController::Instance;
    if (controller) controller->onViewWillAppear.Add(this, [this] { prepareGameView(); });
}

void CompleteGameView::OnDisable() {
    // Hides each element so the next appearance can reveal them from an empty screen.
    for (size_t i = 0; i < objects.size(); ++i)
        Activate(i, false);
}

void CompleteGameView::Activate(size_t index, bool active) {
    // Covers a list shorter than the fixed indexes used by the reveals.
    if (index >= objects.size()) return;
    if (engine::GameObject* object = world().Get(objects[index])) object->SetActive(active);
}

void CompleteGameView::prepareGameView() {
    if (!LevelCompletion::IsChapterEnd() && BackgroundControl::Instance) {
        BackgroundControl::Instance->SetBackgrounImage();
    }
    if (LevelCompletion::IsNewLevel()) {
        SetViewForNewCompleteLevel();
    } else {
        SetViewForEarlyCompletedLevel();
    }
    Invoke("CheckBonusWord", kCheckBonusWordDelay, [this] { CheckBonusWord(); });
}

void CompleteGameView::SetViewForNewCompleteLevel() {
    // Ends a reveal still in progress, or two would activate elements side by side.
    StopCoroutine(sequence_);
    sequence_ = StartCoroutine(NewLevelSequence());
}

void CompleteGameView::SetViewForEarlyCompletedLevel() {
    StopCoroutine(sequence_);
    sequence_ = StartCoroutine(ReplaySequence());
}

// Counted from the start, the first three elements show at about 0, 0.1 and 0.65 s, the brilliance
// update runs at 0.3 s and the button shows at 1.45 s.
engine::Routine CompleteGameView::NewLevelSequence() {
    Activate(0);
    co_await engine::WaitForSeconds(0.1f);
    Activate(1);
    co_await engine::WaitForSeconds(0.2f);
    determineBrilliancePointUpdate();
    co_await engine::WaitForSeconds(0.35f);
    Activate(2);
    co_await engine::WaitForSeconds(0.8f);
    Activate(kNextButtonElement);
    determineNextBtnAppearence();
}

// The pause also follows the last element of the loop, so the button shows at about 0.3 s.
engine::Routine CompleteGameView::ReplaySequence() {
    for (size_t i = 0; i < kNextButtonElement; ++i) {
        Activate(i);
        co_await engine::WaitForSeconds(0.1f);
    }
    Activate(kNextButtonElement);
    determineNextBtnAppearence();
}

void CompleteGameView::determineBrilliancePointUpdate() {
    // The new-level test is repeated here because the method is public: a replay must not earn
    // points again.
    if (!LevelCompletion::IsNewLevel() || !GameData::Instance) return;
    GameData::Instance->UpdateBrilliancePointAfterPlayingANewLevel();
}

void CompleteGameView::determineNextBtnAppearence() {
    if (FlurryManager* analytics = FlurryManager::Instance) {
        // Without game data the report still goes out, with 0 as the level.
        const int unlocked = GameData::Instance ? GameData::Instance->UnlockLevel() : 0;
        analytics->ReportLevelPassed(unlocked, PrefixWithoutUnderscores());
    }
    // Scheduled ahead of the nextBtn test, so a missing button does not hold back the request. The
    // policy is looked up when the delay ends.
    Invoke("TryShowInterstitalAD", kInterstitialDelay, [this] {
        if (IAdPolicy* ads = world().Find<IAdPolicy>()) ads->TryShowInterstitalAD();
    });
    if (!nextBtn) return;
    const bool chapterEnd = LevelCompletion::IsChapterEnd();
    if (LevelCompletion::IsNewLevel()) {
        if (chapterEnd) {
            nextBtn->SetViewAsCollectBonusLevelCompleted();
        } else {
            nextBtn->SetViewAsNext();
        }
    } else {
        if (chapterEnd) {
            nextBtn->SetViewAsLevelCompleted();
        } else {
            nextBtn->SetViewAsNext();
        }
    }
}

void CompleteGameView::SetNextButtonInteractable(bool value) {
    engine::GameObject* object = world().Get(nextBtnObject);
    if (auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr) {
        button->SetInteractable(value);
    }
}

void CompleteGameView::Continue() {
    // Comes first so that a second tap during the delays below cannot claim the chapter reward
    // twice.
    SetNextButtonInteractable(false);
    const bool chapterEnd = LevelCompletion::IsChapterEnd();
    if (LevelCompletion::IsNewLevel()) {
        if (chapterEnd) {
            PlayCollectChapterCreditAnimation();
            if (PlayerCoinManager* coins = PlayerCoinManager::Instance)
                coins->PlayerFinishChapter();
            PlayUISound("click");
            Invoke("RateCheck", 1.0f, [this] { RateCheck(); });
            // Runs 0.45 s before the rate check, although queued after it.
            Invoke("completeToNext", 0.55f, [this] { completeToNext(); });
            return;
        }
        // Only queued here, so the move to the next level goes first.
        Invoke("RateCheck", 0.5f, [this] { RateCheck(); });
        GoToNextLevelAndPlay(true);
        return;
    }
    if (chapterEnd) {
        Activate(kNextButtonElement, false);
        PlayUISound("click");
        // The holder is told of the move before the scene switches, the same order as in
        // GoToNextLevelAndPlay.
        if (GameInfoHolder::Instance) GameInfoHolder::Instance->GoToChapterSelectAction();
        if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
            manager->SwitchToSelectChapterScene();
        }
        return;
    }
    GoToNextLevelAndPlay(true);
}

void CompleteGameView::GoToNextLevelAndPlay(bool withSound) {
    if (GameInfoHolder::Instance) GameInfoHolder::Instance->GoToNextLevel();
    if (withSound) PlayUISound("gotoplay");
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->SwitchToPlayGameScene();
    }
}

void CompleteGameView::completeToNext() {
    // Silent, because Continue has already played "click" on this path.
    GoToNextLevelAndPlay(false);
}

void CompleteGameView::RateCheck() {
    GameData* data = GameData::Instance;
    if (!data || data->isRated()) return;
    const std::vector<int>& review = ConfigAccess::Values().ReviewLevels;
    // The prompt is limited to levels listed in ReviewLevels; an empty list never prompts.
    if (std::find(review.begin(), review.end(), LevelCompletion::CompletedOrder()) ==
        review.end()) {
        return;
    }
    if (GUIEventHandler* hub = GUIEventHandler::Instance) hub->DisplayRateView();
}

void CompleteGameView::PlayCollectChapterCreditAnimation() {
    if (nextBtn) nextBtn->PlayCoinAnimation();
}
