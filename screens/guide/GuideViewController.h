#pragma once
// The guide presenter: shows the one-time explanatory overlays (the
// first-play tutorial, the theme title of level 2, the first bonus word, the
// video-for-coins panel and the others), each from its own template, into
// "Guide/GuideCanvas", and owns the two events that the rest of the game uses
// to make way for a guide: onGuideViewPresent when a guide of the given type
// has appeared, onGuideViewDismiss when it has gone. Every guide template
// carries a GuideViewScript, which raises them (GuideViewPresent and
// GuideViewDismiss, each when it has listeners). The interface root, the play
// view and the price labels subscribe at their Start; the board hears them
// through ScreenNotifications.
//
// Triggers (the settings keys are int flags; an existing flag means "shown"):
//   - the play view enabled on level 1 while "First_Play_Level_1" is absent:
//     the first-play tutorial 1.8 s later, and the flag is written;
//   - the play view enabled on level 2 while "First_Play_Level_2" is absent:
//     the theme-title guide 1.8 s later, and the flag is written;
//   - onFinishSeriesAtChapterSelectPage while its flag is absent: the flag,
//     then the first-series guide 0.5 s later while the unlocked level is
//     below 6;
//   - onBonusWordReveal while "First_onBonusWordReveal" is absent: the flag,
//     then the first-bonus-word guide at once.
// A timed play guide is shown only if, when it falls due, its flag is still
// absent, the play screen is still presented and the level in play is still
// its level; a new entry replaces a pending one. So leaving and re-entering
// a level within the delay shows one guide, never one over another screen.
//
// Published when created (SingleInstance); it joins the app hub's events
// (GUIEventHandler) at its Start.
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "toolkit/singleton/SingleInstance.h"

namespace engine {
class GameObject;
}

class GuideViewController : public SingleInstance<GuideViewController> {
  public:
    static constexpr const char* kGuideParent = "Guide/GuideCanvas";
    // Templates live under "GuideView/" + kTemplateFolder + "/" + name.
    static constexpr const char* kTemplateFolder = "Guides";
    static constexpr float kPlayGuideDelay = 1.8f;
    static constexpr float kSeriesGuideDelay = 0.5f;
    static constexpr int kSeriesGuideLevelLimit = 6;

    // Template names.
    static constexpr const char* kFirstEnterGameNew = "FirstEnterGame_New";
    static constexpr const char* kTitleThemeGuide = "TitleThemeGuide";
    static constexpr const char* kFirstCompleteOneSeries = "FirstCompleteOneSeries";
    static constexpr const char* kBonusWordFirstFoundGuide = "BonusWordFirstFoundGuide";
    static constexpr const char* kFreeCoinsRewardVideoPanel = "FreeCoinsRewardVideoPanel";
    static constexpr const char* kUseWholewordGuide = "UseWholewordGuide";
    static constexpr const char* kUseShuffleOrHintGuide = "UseShuffleOrHintGuide";
    static constexpr const char* kUseHintGuide = "UseHintGuide";
    static constexpr const char* kChallengeWordFirstFoundGuide = "ChallengeWordFirstFoundGuide";
    static constexpr const char* kFirstEnterGame2 = "FirstEnterGame_2";

    // "GuideView/<folder>/<name>".
    static std::string TemplatePath(const std::string& name);

    engine::Event<const std::string&> onGuideViewPresent;
    engine::Event<const std::string&> onGuideViewDismiss;
    // The video-for-coins panel once made; switched on again afterwards.
    engine::ObjectId rewardVideoPanel;

    void Start() override;

    void GuideViewPresent(const std::string& type) { onGuideViewPresent.Raise(type); }
    void GuideViewDismiss(const std::string& type) { onGuideViewDismiss.Raise(type); }
    // Destroys the first child of the controller's own object, if any.
    void DestroyGuideView();

    // --- show operations: one template each --------------------------------------------
    void ShowPlayGuideView_1();
    void ShowTitleThemeGuideView();
    void ShowFirstCompleteOneSeriesView();
    void ShowFirstFoundBonusWordView();
    void ShowRewardVideoPanel();
    void ShowUseWholewordView();
    void ShowUseFanGuideView();
    void ShowUseShuffleOrHintGuideView();
    void ShowUseHintGuideView();
    void ShowFirstMeetStarWordView();
    void ShowPlayGuideView_2();

    // --- triggers -----------------------------------------------------------------------
    void onEnterPlayGameView();
    void onFinishSeriesAtChapterSelectPage();
    void onBonusWordReveal();
    void SetFinishSeriesAtChapterSelectPageFlag();

  private:
    engine::GameObject* Present(const char* templateName);
    // Schedules `show` by name after the play-guide delay, replacing a pending one.
    void SchedulePlayGuide(const char* name, int levelOrder, const char* flag,
                           void (GuideViewController::*show)());
};
