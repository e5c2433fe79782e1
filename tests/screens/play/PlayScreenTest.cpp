/*
 * Runs the real play view, its controller and the toast on the shell's play object, and checks
 * layout, captions, button locking and the order in which events are heard. The set-up builds the
 * objects that the view and controller refer to by id, then makes level 8 the level in play. Tests
 * that depend on the screen appearing call Enter first, while the others call the view directly.
 * Screen size is shared by the whole process, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/text/Bidi.h"
#include "screens/play/GameNofitication.h"
#include "screens/play/PlayGameView.h"
#include "screens/play/PlayGameViewController.h"
#include "screens/scenes/SceneWiring.h"
#include "screens/scenes/ScreenTestFixture.h"
#include "toolkit/scaling/ScaleControl.h"

namespace {

// The real play view and controller on the shell's play object.
class PlayScreenTest : public screens_test::ScreenTestFixture {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        engine::Screen::Reset();
        engine::GameObject* play = Screen(SceneType::GamePlay);
        panel_ = world().CreateUIObject("GamePanel", play->transform());
        complete_ = world().CreateUIObject("CompleteLayout", play->transform());
        caption_ = MakeText("Title", play);
        view_ = play->AddComponent<PlayGameView>();
        view_->GamePanelRect = panel_->id();
        view_->completeLayoutRect = complete_->id();
        view_->LevelText = caption_->gameObject()->id();
        // The controller sits on an object of its own and reaches the screen through CanvasObject.
        controller_ = Make("PlayController")->AddComponent<PlayGameViewController>();
        controller_->CanvasObject = play->id();
        // The unlock comes before the restore, which then picks level 8. The caption and wallpaper
        // tests count on that number.
        data_->SetUnlockLevel(8);
        holder_->RestorePlayingLevel();
        // The ids are all set by now, so the components find their objects when their first frame
        // runs.
        Frame();
    }
    void TearDown() override {
        engine::Screen::Reset();
        ScreenTestFixture::TearDown();
    }

    // Advances past the start before asking for the switch, then long enough for the play screen's
    // appearing to be handled.
    void Enter() {
        Advance(1);
        manager_->SwitchToPlayGameScene();
        Advance(0.2);
    }

    engine::GameObject* panel_ = nullptr;
    engine::GameObject* complete_ = nullptr;
    engine::ui::Text* caption_ = nullptr;
    PlayGameView* view_ = nullptr;
    PlayGameViewController* controller_ = nullptr;
};

struct BannerCase {
    const char* name;
    bool banner;
    // Stays at 100 in the case without a banner, so a layout that looks at the height alone fails.
    float height;
    float panelY;
    float scale;  // times the screen ratio
};

class PlayBannerTest : public PlayScreenTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(PlayBannerTest, PanelMakesRoomForTheBanner) {
    const BannerCase& c = GetParam();
    // The fakes have to be in place before the view asks for the banner.
    UseFakeServices();
    ads_.banner = c.banner;
    ads_.bannerHeight = c.height;
    view_->handleBannerAdLayout();
    EXPECT_FLOAT_EQ(panel_->transform()->anchoredPosition().y, c.panelY);
    // The expected scale is multiplied by the current ratio, so the case holds whatever the
    // screen's shape.
    EXPECT_FLOAT_EQ(complete_->transform()->localScale().x, c.scale * ScaleControl::currentRatio());
}

// With the banner the panel sits at 80 and the complete layout keeps its plain scale. Without it
// the panel drops to 30 and the layout grows by a tenth.
INSTANTIATE_TEST_SUITE_P(Banner, PlayBannerTest,
                         ::testing::Values(BannerCase{"Banner100", true, 100, 80, 1},
                                           BannerCase{"NoBanner", false, 100, 30, 1.1f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayScreenTest, AppearingPreparesTheViewAndTellsTheBoard) {
    int boardHeard = 0;
    int enteredPlay = 0;
    // Both listeners are added before Enter, since appearing happens once and a later listener
    // would miss it.
    screens::NotificationsOf(controller_, root_, guides_)
        .onViewWillAppear->Add([&] { ++boardHeard; }, ScreenNotifications::kAfterScreen);
    hub_->onEnterPlayGameView.Add([&] { ++enteredPlay; });
    Enter();
    EXPECT_EQ(boardHeard, 1);
    EXPECT_EQ(enteredPlay, 1);
    EXPECT_EQ(caption_->text, "Level 8");
    EXPECT_EQ(wallpaper_->spritePath(),
              "bg/wallpaper" + std::to_string(BackgroundControl::bgIdxByLevel(8)));
}

TEST_F(PlayScreenTest, RightToLeftLevelCaption) {
    InterfaceTexts texts;
    texts.language_level_x = "\u0645\u0633\u062a\u0648\u0649";
    GameData::PublishInterfaceTexts(texts);
    BackgroundControl::is_ar_language = true;
    view_->SetLevelText();
    // The number stands before the shaped word, the reverse of "Level 8", because the caption
    // reads from right to left.
    EXPECT_EQ(caption_->text, "8 " + engine::Bidi::Shape(*texts.language_level_x));
}

// One list collects all the calls, so the comparison checks their order and also that each
// listener ran exactly once.
TEST_F(PlayScreenTest, ToolEventsReachTheBoardAfterTheirOwnListeners) {
    std::vector<std::string> heard;
    const ScreenNotifications board = screens::NotificationsOf(controller_, root_, guides_);
    constexpr int kBoard = ScreenNotifications::kAfterScreen;
    board.handleHintEvent->Add([&] { heard.push_back("board hint"); }, kBoard);
    board.handleShuffleEvent->Add([&] { heard.push_back("board shuffle"); }, kBoard);
    board.handleFanEvent->Add([&] { heard.push_back("board fan"); }, kBoard);
    // Subscribed after the board, heard before it.
    controller_->handleHintEvent.Add([&] { heard.push_back("own hint"); });
    controller_->Hint();
    controller_->Shuffle();
    controller_->Fan();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"own hint", "board hint", "board shuffle", "board fan"}));
}

// Dismissing the first tutorial guide leaves the button locked, and only the end of the following
// Hint guide frees it. Completing the game locks it again, until the screen is switched on anew.
TEST_F(PlayScreenTest, FirstTutorialGuideKeepsTheChapterButtonLockedUntilReenabled) {
    Enter();
    guides_->GuideViewPresent("FirstEnterGame1");
    guides_->GuideViewDismiss("FirstEnterGame1");
    EXPECT_FALSE(view_->buttonCanResponse);
    guides_->GuideViewPresent("Hint");
    EXPECT_FALSE(view_->buttonCanResponse);
    guides_->GuideViewDismiss("Hint");
    EXPECT_TRUE(view_->buttonCanResponse);
    view_->disableButtonOnGameComplete();
    // The lock has to outlast a wait, so the refused click below can't be put down to a delay that
    // has since passed.
    Advance(1);
    view_->SelectChapter();
    EXPECT_EQ(Presented(), SceneType::GamePlay);
    // Switching the object off and on unlocks the button at once, with no frame in between.
    Screen(SceneType::GamePlay)->SetActive(false);
    Screen(SceneType::GamePlay)->SetActive(true);
    EXPECT_TRUE(view_->buttonCanResponse);
    view_->SelectChapter();
    EXPECT_EQ(Presented(), SceneType::ChapterSelect);
}

TEST_F(PlayScreenTest, SquareGridLayoutOnlyOnTallScreens) {
    screens_test::FakeKeyGrid grid;
    grid.keySize = 120;
    // The grid is a local object known to the world by its address, so it is withdrawn before it
    // goes out of scope. The checks in between don't end the test early, so that line is reached.
    world().Provide<IWordSearchGrid>(&grid);
    // A size the layout would never choose, so a value still at 10 shows that nothing was written.
    panel_->transform()->SetSizeDelta({10, 10});
    // The argument decides whether the key size is added: false gives 1330 + 120 = 1450, true
    // gives 1330.
    view_->LayoutChange(false);
    EXPECT_FLOAT_EQ(panel_->transform()->sizeDelta().y, 1330 + 120);
    view_->LayoutChange(true);
    EXPECT_FLOAT_EQ(panel_->transform()->sizeDelta().y, 1330);
    engine::Screen::SetSize(1440, 1920);  // 4:3
    panel_->transform()->SetSizeDelta({10, 10});
    view_->LayoutChange(false);
    EXPECT_FLOAT_EQ(panel_->transform()->sizeDelta().y, 10);
    world().Withdraw<IWordSearchGrid>(&grid);
}

TEST_F(PlayScreenTest, DisappearingFadesOutAndSwitchesTheScreenOff) {
    Enter();
    int boardHeard = 0;
    controller_->onViewWillDisAppear.Add([&] { ++boardHeard; }, ScreenNotifications::kAfterScreen);
    Advance(1);
    manager_->SwitchToHomeScene();
    // Checked before any time passes, so the board hears of the leaving when the fade starts, not
    // when it ends.
    EXPECT_EQ(boardHeard, 1);
    Advance(0.6);
    EXPECT_FALSE(Screen(SceneType::GamePlay)->activeSelf());
}

class ToastTest : public PlayScreenTest {
  protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        engine::GameObject* toast =
            world().CreateUIObject("Toast", Screen(SceneType::GamePlay)->transform());
        toast->transform()->SetSizeDelta({800, 120});
        text_ = MakeText("Text", toast);
        toast_ = toast->AddComponent<GameNofitication>();
        toast_->content = text_->gameObject()->id();
        Enter();
    }
    // 130 is the resting place out of view and 0 the place where the message is read.
    float Y() { return toast_->Rect()->anchoredPosition().y; }

    engine::ui::Text* text_ = nullptr;
    GameNofitication* toast_ = nullptr;
};

TEST_F(ToastTest, SlidesDownHoldsAndGoesBackOnce) {
    EXPECT_FLOAT_EQ(Y(), 130);
    toast_->onWrongWordLength();
    EXPECT_EQ(text_->text, "Wrong length");
    Advance(0.55);
    EXPECT_NEAR(Y(), 0, 1e-3);
    // 0.55 + 1.1 = 1.65 s after the message, just past the end of the slide at 1.5 s.
    Advance(1.1);
    EXPECT_NEAR(Y(), 130, 1e-3);
    EXPECT_FALSE(toast_->isMoving());
}

TEST_F(ToastTest, AMessageDuringTheSlideChangesTheTextWithoutASecondSlide) {
    toast_->onWrongWordLength();
    Advance(0.3);
    InterfaceTexts texts;
    texts.language_wrong_word_length = "Too short";
    GameData::PublishInterfaceTexts(texts);
    toast_->onWrongWordLength();
    EXPECT_EQ(text_->text, "Too short");
    // This is 1.6 s after the first message. A slide started afresh by the second one at 0.3 s
    // would run until 1.8 s and still be moving here.
    Advance(1.3);  // the first slide ends at 1.5 s
    EXPECT_NEAR(Y(), 130, 1e-3);
    EXPECT_FALSE(toast_->isMoving());
    // Once the toast is back at rest, a new message starts a slide again.
    toast_->onWrongWordLength();
    EXPECT_TRUE(toast_->isMoving());
}

}  // namespace
