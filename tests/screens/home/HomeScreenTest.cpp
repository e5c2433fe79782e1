/*
 * Builds a small home screen by hand and checks its caption, play tap, daily reward, wallpaper,
 * fading and offer popup. BuildHome stores the progress first, wires the parts while the home
 * object is off, then switches it on, so the enabling code finds everything in place. Tests that
 * need a new day or other interface texts must arrange them before that call, unless late arrival
 * is what they check. From there time moves by Frame and Advance, and the results are read from
 * the shared level holder, the game data and the root's popup stack.
 */
#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"
#include "platform/text/Bidi.h"
#include "platform/ui/Button.h"
#include "screens/home/HomeViewController.h"
#include "screens/home/HomeViewManager.h"
#include "screens/home/OnSaleViewController.h"
#include "screens/home/StarBtn.h"
#include "screens/scenes/ScreenTestFixture.h"
#include "toolkit/prefs/GUIDateTime.h"

namespace {

using GUI::GuiDateTime::GUIDateTime;

// The real home screen on the shell's home object; the other screens stay fakes.
class HomeScreenTest : public screens_test::ScreenTestFixture {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        dateTime_ = Make("DateTime")->AddComponent<GUIDateTime>();
        // An ordinary day is the default, so the daily reward stays out of the way; the new-day
        // test turns this on before it builds the home.
        dateTime_->isNewDay = false;
        daily_ = Make("DailyReward");
        daily_->SetActive(false);
        // The root refers to the panel by id, so the real home code opens this plain object, and
        // its active state shows whether that happened.
        root_->dailyRewardPanel = daily_->id();
    }

    // Builds the home screen; `playing` is the stored level order.
    void BuildHome(int playing, bool playedBefore = true) {
        data_->SetUnlockLevel(playing);
        data_->SetNeverPlayBefore(!playedBefore);
        engine::GameObject* home = Screen(SceneType::Home);
        // Off while it is put together. Components added to an active object would be enabled
        // before their ids below are set.
        home->SetActive(false);
        wallpaper_ = MakeImage("Wallpaper", home);
        caption_ = MakeText("LevelText", home);
        engine::GameObject* button = world().CreateUIObject("PlayBtn", home->transform());
        playButton_ = button->AddComponent<engine::ui::Button>();
        star_ = world().CreateUIObject("Star", home->transform());
        star_->AddComponent<StarBtn>();
        manager_home_ = home->AddComponent<HomeViewManager>();
        manager_home_->playBtn = button->id();
        manager_home_->LevelText = caption_->gameObject()->id();
        controller_ = Make("HomeController")->AddComponent<HomeViewController>();
        controller_->CanvasObject = home->id();
        controller_->bgimg = wallpaper_->gameObject()->id();
        // Enabling happens here, with the stored level, the texts and the ids all set. The frame
        // after it lets the first update run.
        home->SetActive(true);
        Frame();
    }

    GUIDateTime* dateTime_ = nullptr;
    engine::GameObject* daily_ = nullptr;
    engine::ui::Image* wallpaper_ = nullptr;
    engine::ui::Text* caption_ = nullptr;
    engine::ui::Button* playButton_ = nullptr;
    engine::GameObject* star_ = nullptr;
    HomeViewManager* manager_home_ = nullptr;
    HomeViewController* controller_ = nullptr;
};

struct CaptionCase {
    const char* name;
    int playing;
    bool playedBefore;
    const char* caption;
};

// HomeScreenTest is already a test fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class HomeCaptionTest : public HomeScreenTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(HomeCaptionTest, CaptionFollowsProgress) {
    BuildHome(GetParam().playing, GetParam().playedBefore);
    EXPECT_EQ(caption_->text, GetParam().caption);
}

// 97 and 98 sit on either side of the cap: 97 still names its level, 98 announces that more is
// coming. Never having played wins over the number, so level 1 reads PLAY.
INSTANTIATE_TEST_SUITE_P(Progress, HomeCaptionTest,
                         ::testing::Values(CaptionCase{"NeverPlayed", 1, false, "PLAY"},
                                           CaptionCase{"Level5", 5, true, "Level 5"},
                                           CaptionCase{"LastBeforeCap", 97, true, "Level 97"},
                                           CaptionCase{"AtCap", 98, true, "Coming soon"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(HomeScreenTest, RightToLeftCaptionReadsNumberSpaceShapedLabel) {
    InterfaceTexts texts;
    texts.language_level_x = "\u0645\u0633\u062a\u0648\u0649";
    GameData::PublishInterfaceTexts(texts);
    BackgroundControl::is_ar_language = true;
    BuildHome(7);
    // This label has no {0} to fill in, and the number goes in front of it. The expected text is
    // shaped by the same function, so the test checks the order and the use of shaping, not the
    // shaped letters themselves.
    EXPECT_EQ(caption_->text, "7 " + engine::Bidi::Shape(*texts.language_level_x));
}

TEST_F(HomeScreenTest, CaptionIsWrittenWhenTheTextsArriveLate) {
    // Published empty before the home is built, so its first caption has no label to work with.
    // The later texts must then reach a screen that is already showing, within one frame.
    GameData::PublishInterfaceTexts(InterfaceTexts{});
    BuildHome(4);
    InterfaceTexts texts;
    texts.language_level_x = "Stage {0}";
    GameData::PublishInterfaceTexts(texts);
    Frame();
    EXPECT_EQ(caption_->text, "Stage 4");
}

TEST_F(HomeScreenTest, PlayTapMakesTheUnlockedLevelCurrentAndSwitchesOnce) {
    BuildHome(5);
    Advance(1);
    manager_home_->Play();
    ASSERT_NE(holder_->currentLevel(), nullptr);
    EXPECT_EQ(holder_->currentLevel()->order, 5);
    EXPECT_EQ(Presented(), SceneType::GamePlay);
    EXPECT_TRUE(manager_home_->playBtnClick);
    // A different level makes a second tap visible: had it been accepted, the current level would
    // be 9 and not 5.
    data_->SetUnlockLevel(9);
    manager_home_->Play();  // the tap of this appearance is spent
    EXPECT_EQ(holder_->currentLevel()->order, 5);
    Advance(1);
    manager_->SwitchToHomeScene();
    Advance(1);  // home appears again: its screen is enabled anew
    // Enabling the screen again clears the mark, which is why the following tap gets through and
    // picks up level 9.
    EXPECT_FALSE(manager_home_->playBtnClick);
    manager_home_->Play();
    EXPECT_EQ(holder_->currentLevel()->order, 9);
}

TEST_F(HomeScreenTest, PlayTapAtTheLevelCapDoesNothing) {
    BuildHome(98);
    Advance(1);
    manager_home_->Play();
    EXPECT_EQ(Presented(), SceneType::Home);
}

TEST_F(HomeScreenTest, StoredLevelBeyondTheListIsClamped) {
    BuildHome(3);
    // Written straight to the store after the home was built at level 3. The tap leads to 100, so
    // the level is read and limited when Play runs, not remembered from the building.
    engine::PlayerPrefs::SetInt(GameData::currentUnlockLevelKey, 500);
    Advance(1);
    manager_home_->Play();
    ASSERT_NE(holder_->currentLevel(), nullptr);
    EXPECT_EQ(holder_->currentLevel()->order, 100);
}

TEST_F(HomeScreenTest, FirstTapClearsNeverPlayedSoTheNextAppearanceShowsTheLevel) {
    BuildHome(1, false);
    EXPECT_EQ(caption_->text, "PLAY");
    Advance(1);
    manager_home_->Play();
    EXPECT_FALSE(data_->NeverPlayBefore());
    // Off and on again stands for a new appearance. No frame runs before the check, so the caption
    // has to be rewritten by the enabling itself.
    Screen(SceneType::Home)->SetActive(false);
    Screen(SceneType::Home)->SetActive(true);
    EXPECT_EQ(caption_->text, "Level 1");
}

TEST_F(HomeScreenTest, NewDayShowsTheDailyRewardAfterOneAndAHalfSecondsAndLocksPlay) {
    // Set before the home is built, because the play button is expected to be locked as soon as
    // BuildHome returns.
    dateTime_->isNewDay = true;
    BuildHome(12);
    EXPECT_FALSE(playButton_->enabled());
    // The button comes back by 1.05 s while the reward is still hidden; 0.5 s more makes 1.55 s,
    // just past the reward's delay.
    Advance(1.05);
    EXPECT_TRUE(playButton_->enabled());
    EXPECT_FALSE(daily_->activeSelf());
    Advance(0.5);
    EXPECT_TRUE(daily_->activeSelf());
    EXPECT_FALSE(root_->lastchecksaleflag);
}

TEST_F(HomeScreenTest, WallpaperFollowsTheLastPlayedLevel) {
    BuildHome(23);
    // The expected index comes from the game's own level-to-wallpaper function, so this checks
    // that the home uses it and builds the path from it, not which picture belongs to level 23.
    EXPECT_EQ(wallpaper_->spritePath(),
              "bg/wallpaper" + std::to_string(BackgroundControl::bgIdxByLevel(23)));
}

TEST_F(HomeScreenTest, DisappearingFadesOutSwitchesOffAndShrinksTheStar) {
    BuildHome(5);
    Advance(1);
    controller_->ViewWillDisappear();
    // Allows the fade to end: the screen is switched off after it, and by then the star has shrunk
    // to nothing.
    Advance(0.6);
    EXPECT_FALSE(Screen(SceneType::Home)->activeSelf());
    EXPECT_FLOAT_EQ(star_->transform()->localScale().x, 0);
}

TEST_F(HomeScreenTest, SpecialOfferRegistersOnThePopupStackWhileShown) {
    BuildHome(5);
    engine::GameObject* offer = Make("OnSale");
    // Switched off before the view is added, so the next activation is its first enabling and puts
    // exactly one entry on the stack.
    offer->SetActive(false);
    auto* view = offer->AddComponent<OnSaleViewController>();
    offer->SetActive(true);
    ASSERT_EQ(root_->currentPresendingViewObjectStack.size(), 1u);
    view->CloseView();
    EXPECT_TRUE(root_->currentPresendingViewObjectStack.empty());
    EXPECT_FALSE(offer->activeSelf());
    offer->SetActive(true);
    // The second way out: the root takes the top popup off itself, reports true, and the offer
    // ends up switched off just as with CloseView.
    EXPECT_TRUE(root_->TryHidePresendingView());
    EXPECT_FALSE(offer->activeSelf());
}

}  // namespace
