/*
 * Opens guide templates as popovers under one canvas and decides when the one-time guides are due.
 * Hub events reach the trigger methods, which check a stored flag, then show a guide at once or
 * through a named delayed call. The two level guides write their flag when they are shown, while
 * the series and bonus-word triggers write theirs beforehand. The show operations that have no
 * trigger here present their template without checking a flag.
 */
#include "screens/guide/GuideViewController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/UISceneStateMachine.h"
#include "state/app/GUIEventHandler.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "toolkit/views/GUIObject.h"
#include "toolkit/views/GUIView.h"

using engine::PlayerPrefs;

namespace {

constexpr float kPresentSeconds = 0.5f;

// Gives 0 when there is no holder or no current level, which matches neither of the levels that
// have a guide.
int LevelInPlay() {
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    const WordLevel* level = holder ? holder->currentLevel() : nullptr;
    return level ? level->order : 0;
}

bool PlayPresented() {
    const ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
    const UISceneStateMachine* state = manager ? manager->PresentingSceneFSM() : nullptr;
    return state && state->type == SceneType::GamePlay;
}

// Saves straight away, so that a guide already marked as shown does not depend on a later save to
// stay marked.
void WriteFlag(const char* key) {
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
}

}  // namespace

std::string GuideViewController::TemplatePath(const std::string& name) {
    return std::string("GuideView/") + kTemplateFolder + "/" + name;
}

// Joins the hub once. If the hub does not exist yet, nothing is subscribed and no later attempt is
// made, so it has to be created before this Start runs.
void GuideViewController::Start() {
    GUIEventHandler* hub = GUIEventHandler::Instance;
    if (!hub) return;
    hub->onEnterPlayGameView.Add(this, [this] { onEnterPlayGameView(); });
    hub->onFinishSeriesAtChapterSelectPage.Add(this,
                                               [this] { onFinishSeriesAtChapterSelectPage(); });
}

void GuideViewController::DestroyGuideView() {
    if (transform()->childCount() == 0) return;
    world().Destroy(transform()->GetChild(0)->gameObject());
}

// The result can be null, so a caller that uses the new object has to check it first.
engine::GameObject* GuideViewController::Present(const char* templateName) {
    using GUI::View::GUIView;
    return GUIView::PresentPopoverViewFormPath(
        kGuideParent, TemplatePath(templateName), engine::Vector3::one(), engine::Vector3::zero(),
        GUIView::presentType::directly, kPresentSeconds, engine::Ease::Linear, true, false);
}

// --- show operations -------------------------------------------------------------------

void GuideViewController::ShowPlayGuideView_1() {
    Present(kFirstEnterGameNew);
    // Written at showing time, not when the guide is scheduled: a player who leaves level 1 during
    // the delay keeps the flag absent and gets the tutorial on a later entry.
    WriteFlag(GameData::firstPlayLevel1Key);
}

void GuideViewController::ShowTitleThemeGuideView() {
    Present(kTitleThemeGuide);
    WriteFlag(GameData::firstPlayLevel2Key);
}

void GuideViewController::ShowFirstCompleteOneSeriesView() {
    Present(kFirstCompleteOneSeries);
}

void GuideViewController::ShowFirstFoundBonusWordView() {
    Present(kBonusWordFirstFoundGuide);
}

void GuideViewController::ShowRewardVideoPanel() {
    // The panel is looked up by its stored id each time. While it exists it is just switched on
    // again; once the id finds nothing, a new panel is presented and its id replaces the old one.
    if (engine::GameObject* panel = world().Get(rewardVideoPanel)) {
        GUI::ObjectManager::GUIObject::SafeSetActive(panel, true);
        return;
    }
    if (engine::GameObject* panel = Present(kFreeCoinsRewardVideoPanel)) {
        rewardVideoPanel = panel->id();
    }
}

void GuideViewController::ShowUseWholewordView() {
    Present(kUseWholewordGuide);
}

void GuideViewController::ShowUseFanGuideView() {
    Present(kUseWholewordGuide);
}

void GuideViewController::ShowUseShuffleOrHintGuideView() {
    Present(kUseShuffleOrHintGuide);
}

void GuideViewController::ShowUseHintGuideView() {
    Present(kUseHintGuide);
}

void GuideViewController::ShowFirstMeetStarWordView() {
    Present(kChallengeWordFirstFoundGuide);
}

void GuideViewController::ShowPlayGuideView_2() {
    Present(kFirstEnterGame2);
}

// --- triggers ----------------------------------------------------------------------------

void GuideViewController::SchedulePlayGuide(const char* name, int levelOrder, const char* flag,
                                            void (GuideViewController::*show)()) {
    // Cancelling by name drops an earlier pending call of the same guide. The two level guides use
    // different names, so entering level 2 does not cancel a pending level 1 guide; the check
    // inside the callback turns that one away.
    CancelInvoke(name);
    // The callback holds the flag as a pointer, not a copy, so the key must outlive the delay;
    // pass a constant. If the player moves from level 1 to level 2 within 1.8 s, the first
    // callback finds order 2 instead of 1 and returns without writing its flag.
    Invoke(name, kPlayGuideDelay, [this, levelOrder, flag, show] {
        // The player may have left the level, or seen the guide, meanwhile.
        if (PlayerPrefs::HasKey(flag) || !PlayPresented() || LevelInPlay() != levelOrder) return;
        (this->*show)();
    });
}

void GuideViewController::onEnterPlayGameView() {
    const int order = LevelInPlay();
    if (order == 1 && !PlayerPrefs::HasKey(GameData::firstPlayLevel1Key)) {
        SchedulePlayGuide("ShowPlayGuideView_1", 1, GameData::firstPlayLevel1Key,
                          &GuideViewController::ShowPlayGuideView_1);
    } else if (order == 2 && !PlayerPrefs::HasKey(GameData::firstPlayLevel2Key)) {
        SchedulePlayGuide("ShowTitleThemeGuideView", 2, GameData::firstPlayLevel2Key,
                          &GuideViewController::ShowTitleThemeGuideView);
    }
}

void GuideViewController::onFinishSeriesAtChapterSelectPage() {
    const char* flag = GameData::firstFinishSeriesAtChapterSelectPageKey;
    if (PlayerPrefs::HasKey(flag)) return;
    // The flag is written before the level is checked, so the first series finished settles the
    // matter for good. With unlocked level 5 the guide follows; with 6 it is skipped and will not
    // come later. Missing game data also skips it.
    WriteFlag(flag);
    const GameData* data = GameData::Instance;
    if (!data || data->UnlockLevel() >= kSeriesGuideLevelLimit) return;
    // Unlike the level guides, this delayed call does not check the presented screen again when it
    // falls due.
    Invoke("ShowFirstCompleteOneSeriesView", kSeriesGuideDelay,
           [this] { ShowFirstCompleteOneSeriesView(); });
}

void GuideViewController::onBonusWordReveal() {
    if (PlayerPrefs::HasKey(GameData::firstOnBonusWordRevealKey)) return;
    // Marking before showing means that a second reveal returns at the check above, even while the
    // first guide is still open.
    WriteFlag(GameData::firstOnBonusWordRevealKey);
    ShowFirstFoundBonusWordView();
}

// Marks the series guide as seen without showing it, so the next finished series returns at the
// trigger's first check.
void GuideViewController::SetFinishSeriesAtChapterSelectPageFlag() {
    WriteFlag(GameData::firstFinishSeriesAtChapterSelectPageKey);
}
