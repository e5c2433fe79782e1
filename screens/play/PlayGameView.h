#pragma once
// Prepares the play view each time it appears: the wallpaper, the board
// panel's place around the banner and the level caption. It holds the play
// view's own button gate (buttonCanResponse), which guards only the chapter
// button: any guide closes it, a dismissed guide opens it again (except the
// first tutorial's "FirstEnterGame1"), and the last word of a level closes it
// until the view is next enabled.
//
// Enabling the view tells the app hub that play was entered (the interface
// root checks the special offer then) and clears the scene manager's
// completed-level flag; disabling clears the flag again.
//
// The banner's space comes from the world's ad services (BannerSpace);
// LayoutChange (the word-search layout's square-grid event) reads the key
// size from the world's IWordSearchGrid (none: 0). Guides reach it from the
// guide presenter (GuideViewController), joined at its Start.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class PlayGameView : public engine::Component {
  public:
    static constexpr float kPanelMargin = 30;
    static constexpr float kTallAspect = 1.7777778f;
    static constexpr float kPanelWidth = 1024;
    static constexpr float kPanelHeight = 1330;
    static constexpr const char* kFirstTutorialGuide = "FirstEnterGame1";

    engine::ObjectId background;
    engine::ObjectId LevelText;
    std::string lastSeriesName;
    engine::ObjectId lastSeriesBackgroundObject;
    engine::ObjectId AaBtn;
    bool buttonCanResponse = true;
    engine::ObjectId letterTrayRect, gridLayoutRect, completeLayoutRect, GamePanelRect;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void prepareGameView();
    void handleBannerAdLayout();
    void test_ADHeight_change() { handleBannerAdLayout(); }
    void SetLevelText();
    void LayoutChange(bool square);

    void SelectChapter();
    void GameCompleted();
    void OpenDictionary();
    void DisableButtonFor(float seconds);
    void EnableButton() { buttonCanResponse = true; }
    void disableButtonOnGameComplete() { buttonCanResponse = false; }
    void TryShowAaBtn() {}
    void TryHideAaBtn() {}
    void OnWordMatched() {}
    void TryShowBonusWordBtn() {}

    void OnGuideViewPresent(const std::string& type);
    void OnGuideViewDismiss(const std::string& type);

    // The caption of the level in play.
    static std::string LevelCaptionText();

  private:
    engine::Transform* RectOf(engine::ObjectId id) const;
};
