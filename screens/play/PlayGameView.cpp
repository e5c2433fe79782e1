/*
 * Keeps the play view's layout and button gate in step with events from other singletons. Start
 * subscribes to the view controller, the app hub, the guide presenter and the game hub; one that
 * is absent at that moment is skipped and not joined later. The controller's will-appear event
 * runs the whole preparation, while a banner change repeats only the layout part. The gate is a
 * single flag, not a count of closers, so the last write decides.
 */
#include "screens/play/PlayGameView.h"

#include "board/hub/GameEventController.h"
#include "board/marks/IWordSearchGrid.h"
#include "platform/device/Screen.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "screens/guide/GuideViewController.h"
#include "screens/home/ScreenTexts.h"
#include "screens/play/PlayGameViewController.h"
#include "screens/root/UIViewController.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "services/ads/BannerSpace.h"
#include "state/app/GUIEventHandler.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameInfoHolder.h"
#include "toolkit/scaling/ScaleControl.h"

engine::Transform* PlayGameView::RectOf(engine::ObjectId id) const {
    engine::GameObject* object = world().Get(id);
    return object ? object->transform() : nullptr;
}

void PlayGameView::Start() {
    if (PlayGameViewController* controller = PlayGameViewController::Instance) {
        controller->onViewWillAppear.Add(this, [this] { prepareGameView(); });
    }
    if (GUIEventHandler* hub = GUIEventHandler::Instance) {
        hub->onBannerADAboutToShow.Add(this, [this] { handleBannerAdLayout(); });
        hub->testOnAdHeightChange.Add(this, [this] { test_ADHeight_change(); });
    }
    if (GuideViewController* guides = GuideViewController::Instance) {
        guides->onGuideViewPresent.Add(this,
                                       [this](const std::string& t) { OnGuideViewPresent(t); });
        guides->onGuideViewDismiss.Add(this,
                                       [this](const std::string& t) { OnGuideViewDismiss(t); });
    }
    if (GameEventController* hub = GameEventController::Instance) {
        hub->onWordCollectCompleted.Add(this, [this] { disableButtonOnGameComplete(); });
    }
}

void PlayGameView::OnEnable() {
    if (GUIEventHandler* hub = GUIEventHandler::Instance) hub->EnterPlayGameView();
    buttonCanResponse = true;
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->IsLevelCompletedSetToFalse();
    }
}

void PlayGameView::OnDisable() {
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->IsLevelCompletedSetToFalse();
    }
}

void PlayGameView::prepareGameView() {
    if (BackgroundControl* wallpaper = BackgroundControl::Instance) wallpaper->SetBackgrounImage();
    handleBannerAdLayout();
    SetLevelText();
}

void PlayGameView::handleBannerAdLayout() {
    const bool banner = banner_space::Shown(world());
    const float ratio = ScaleControl::currentRatio();
    if (engine::Transform* panel = RectOf(GamePanelRect)) {
        // The panel rises by half the banner's height on top of the margin: a banner 100 high
        // gives y = 80, no banner gives 30.
        const float y = banner ? 0.5f * banner_space::Height(world()) + kPanelMargin : kPanelMargin;
        panel->SetAnchoredPosition({0, y});
    }
    if (engine::Transform* complete = RectOf(completeLayoutRect)) {
        // Without a banner the completion layout is a tenth larger: a ratio of 0.9 gives 0.99,
        // against 0.9 with one.
        const float scale = banner ? ratio : ratio * 1.1f;
        complete->SetLocalScale({scale, scale, scale});
    }
}

std::string PlayGameView::LevelCaptionText() {
    const WordLevel* level =
        GameInfoHolder::Instance ? GameInfoHolder::Instance->currentLevel() : nullptr;
    // With no level in play the caption is still built, from order 0, and a missing label counts
    // as empty text.
    const int order = level ? level->order : 0;
    const std::string label = screen_texts::Find(&InterfaceTexts::language_level_x).value_or("");
    return screen_texts::LevelCaption(label, order);
}

void PlayGameView::SetLevelText() {
    engine::GameObject* object = world().Get(LevelText);
    if (auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr) {
        text->text = LevelCaptionText();
    }
}

void PlayGameView::LayoutChange(bool square) {
    const float aspect =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    // Only screens of about 16:9 or taller go on. 1080 x 1920 gives 1.778, a difference near 0,
    // and is resized; 1536 x 2048 gives 1.333, a difference of -0.444, and keeps its panel size.
    // The 0.01 of slack absorbs rounding in the division.
    if (aspect - kTallAspect <= -0.01f) return;
    engine::Transform* panel = RectOf(GamePanelRect);
    if (!panel) return;
    IWordSearchGrid* grid = world().Find<IWordSearchGrid>();
    const float keySize = grid ? grid->KeySize() : 0.0f;
    // A grid that is not square gets one more key of height: a key size of 120 makes the panel
    // 1450 high instead of 1330.
    panel->SetSize({kPanelWidth, square ? kPanelHeight : kPanelHeight + keySize});
}

void PlayGameView::SelectChapter() {
    if (!buttonCanResponse) return;
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->SwitchToSelectChapterScene();
    }
}

void PlayGameView::GameCompleted() {
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->SwitchToCompleteGameScene();
    }
}

void PlayGameView::OpenDictionary() {
    if (UIViewController* root = UIViewController::Instance) root->OpenDictionary();
}

void PlayGameView::DisableButtonFor(float seconds) {
    buttonCanResponse = false;
    // The timer only sets the flag. Enabling the view or dismissing a guide can open the gate
    // sooner.
    Invoke("EnableButton", seconds, [this] { EnableButton(); });
}

void PlayGameView::OnGuideViewPresent(const std::string&) {
    buttonCanResponse = false;
}

void PlayGameView::OnGuideViewDismiss(const std::string& type) {
    // This guide leaves the gate closed when it goes. It opens again when another guide is
    // dismissed, a DisableButtonFor timer ends or the view is enabled.
    if (type == kFirstTutorialGuide) return;
    buttonCanResponse = true;
}
