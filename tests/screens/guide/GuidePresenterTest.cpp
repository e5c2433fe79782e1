// The guide presenter in the running game's main scene: its templates, the
// triggers and their flags, what makes way for a guide (the heads-up buttons,
// their lifts and prices, the touch gate, the popups), and the finger table.
#include <gtest/gtest.h>

#include <string>

#include "board/hub/GestureController.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "screens/guide/GuideFingerPoints.h"
#include "screens/guide/GuideViewController.h"
#include "screens/guide/GuideViewScript.h"
#include "screens/root/UIViewController.h"
#include "screens/support/GameFixture.h"
#include "state/app/GUIEventHandler.h"
#include "state/progress/GameData.h"

namespace {

class GuidePresenterTest : public screens_test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // No first-play tutorial in the way.
        engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
    }
    GuideViewController& Guides() { return *GuideViewController::Instance; }
    engine::GameObject* Find(const std::string& path) { return game().Find(path); }
    engine::GameObject* Guide(const char* name) {
        return Find(std::string("Guide/GuideCanvas/") + name);
    }
    // A button counts as lifted when its canvas overrides the sorting with order 12. A missing
    // object or one without a canvas gives false, so EXPECT_FALSE(Lifted(n)) alone does not prove
    // that the button exists; the matching EXPECT_TRUE does that.
    bool Lifted(int button) {
        engine::GameObject* object =
            world().Get(UIViewController::Instance->ButtonAnimationController.at(button));
        auto* canvas = object ? object->GetComponent<engine::ui::Canvas>() : nullptr;
        return canvas && canvas->overrideSorting && canvas->sortingOrder == 12;
    }
    void Play() {
        // Through the loading screen: the configuration brings the daily reward.
        ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene());
        // The daily reward needs time to appear after loading. Its close button must be there for
        // the next line, and the popup has to go before the play button is tapped.
        game().Advance(2);
        ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/CloseBtn"));
        ASSERT_TRUE(game().Click("Home/PlayBtn"));
        game().Advance(1.5);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
    }
};

// Each tool guide lifts its buttons above the overlay and holds the others;
// its button closes it and everything comes back.
TEST_F(GuidePresenterTest, ToolGuidesLiftTheirButtonsAndFreeTheirPrice) {
    ASSERT_NO_FATAL_FAILURE(Play());
    GestureController* gate = GestureController::Instance;
    UIViewController* root = UIViewController::Instance;

    // Calls the presenter directly instead of playing up to the trigger, so the lifting, the price
    // and the touch gate are checked apart from the conditions that normally bring the guide.
    Guides().ShowUseHintGuideView();
    ASSERT_NE(Guide(GuideViewController::kUseHintGuide), nullptr);
    EXPECT_TRUE(Lifted(5));
    // Button 4 serves as the control: the hint guide must leave it where it is, while the
    // shuffle-or-hint guide further down lifts 4 and 5 together.
    EXPECT_FALSE(Lifted(4));
    EXPECT_NE(Find("HUD/Btn5/Price/Free"), nullptr);
    // The general button switch and the board's gestures are both held while the guide is up. Both
    // have to be released when it closes, or the player would be left with a screen that does not
    // respond.
    EXPECT_FALSE(root->buttonCanResponse);
    EXPECT_TRUE(gate->disableGesture);
    ASSERT_TRUE(game().Click(std::string("Guide/GuideCanvas/") +
                             GuideViewController::kUseHintGuide + "/Panel/GotItBtn"));
    // The closing is checked after one frame, here and after the later guides, so that the removal
    // and the restored buttons have taken effect.
    game().Frame();
    EXPECT_EQ(Guide(GuideViewController::kUseHintGuide), nullptr);
    EXPECT_FALSE(Lifted(5));
    EXPECT_EQ(Find("HUD/Btn5/Price/Free"), nullptr);
    // Free and Cost trade places under the price node. Checking both catches a price that loses
    // its free mark without getting its cost back.
    EXPECT_NE(Find("HUD/Btn5/Price/Cost"), nullptr);
    EXPECT_TRUE(root->buttonCanResponse);
    EXPECT_FALSE(gate->disableGesture);

    Guides().ShowUseShuffleOrHintGuideView();
    EXPECT_TRUE(Lifted(4));
    EXPECT_TRUE(Lifted(5));
    ASSERT_TRUE(game().Click(std::string("Guide/GuideCanvas/") +
                             GuideViewController::kUseShuffleOrHintGuide + "/Panel/GotItBtn"));
    game().Frame();
    EXPECT_FALSE(Lifted(4));

    Guides().ShowUseFanGuideView();
    // The fan sits under the play screen and not under the heads-up display, yet it is lifted to
    // the same order as buttons 4 and 5.
    EXPECT_TRUE(Lifted(8));
    EXPECT_NE(Find("Play/FanBtn/Price/Free"), nullptr);
    // The fan's button still answers while a guide is up.
    ASSERT_TRUE(game().Click(std::string("Guide/GuideCanvas/") +
                             GuideViewController::kUseWholewordGuide + "/Panel/GotItBtn"));
    game().Frame();
    EXPECT_FALSE(Lifted(8));
    EXPECT_NE(Find("Play/FanBtn/Price/Cost"), nullptr);
}

TEST_F(GuidePresenterTest, TheVideoPanelIsMadeOnceAndShownAgain) {
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    Guides().ShowRewardVideoPanel();
    // The pointer is kept to compare identities later. That works because closing switches this
    // panel off and does not destroy it, unlike the tool guides, which can no longer be found once
    // closed.
    engine::GameObject* panel = Guide(GuideViewController::kFreeCoinsRewardVideoPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(game().Click(std::string("Guide/GuideCanvas/") +
                             GuideViewController::kFreeCoinsRewardVideoPanel + "/Panel/GotItBtn"));
    game().Advance(0.6);  // the backdrop fades out, then switches the panel off
    EXPECT_FALSE(panel->activeSelf());
    Guides().ShowRewardVideoPanel();
    EXPECT_EQ(Guide(GuideViewController::kFreeCoinsRewardVideoPanel), panel);
    // One child on the canvas means that the second call made no further copy beside the first.
    EXPECT_EQ(Find("Guide/GuideCanvas")->transform()->childCount(), 1);
}

TEST_F(GuidePresenterTest, AGuideCoversTheTopPopupUnlessItsTemplateSaysOtherwise) {
    // Through the loading screen: the configuration brings the daily reward.
    ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene());
    game().Advance(2);
    engine::GameObject* reward = Find("Popups/DailyReward");
    ASSERT_NE(reward, nullptr);
    // The popup starts on layer 0. The values that follow are 8 while covered and 5 after
    // uncovering, so uncovering sets a fixed layer and does not restore the one found before.
    ASSERT_EQ(reward->layer(), 0);

    Guides().ShowFirstFoundBonusWordView();
    game().Frame();  // the guide places its panel before its first frame
    EXPECT_EQ(reward->layer(), 8) << "covered while the guide is up";
    ASSERT_TRUE(game().Click(std::string("Guide/GuideCanvas/") +
                             GuideViewController::kBonusWordFirstFoundGuide + "/Panel/GotItBtn"));
    game().Frame();
    EXPECT_EQ(Guide(GuideViewController::kBonusWordFirstFoundGuide), nullptr);
    EXPECT_EQ(reward->layer(), 5) << "uncovered when it goes";

    engine::GameObject* guide =
        world().CreateUIObject("PlainGuide", Find("Guide/GuideCanvas")->transform());
    // The script reads its settings when it is enabled. The object is therefore kept off while the
    // fields are filled in; adding the script to an active object would run the enabling with the
    // default settings.
    guide->SetActive(false);
    auto* script = guide->AddComponent<GuideViewScript>();
    script->guideViewType = "Plain";
    script->HidePopViewOnEnable = false;
    guide->SetActive(true);
    // With HidePopViewOnEnable off, the popup keeps layer 5 from the step before and does not go
    // to 8.
    EXPECT_EQ(reward->layer(), 5);
}

TEST_F(GuidePresenterTest, OneTimeTriggersWriteTheirFlags) {
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    // The first bonus word: at once, once.
    Guides().onBonusWordReveal();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GameData::firstOnBonusWordRevealKey));
    ASSERT_NE(Guide(GuideViewController::kBonusWordFirstFoundGuide), nullptr);
    // Removes the guide without its button, then lets a frame pass. The next trigger thus meets an
    // empty canvas, and the missing guide can be put down to the flag and not to one that is still
    // showing.
    world().Destroy(Guide(GuideViewController::kBonusWordFirstFoundGuide));
    game().Frame();
    Guides().onBonusWordReveal();
    EXPECT_EQ(Guide(GuideViewController::kBonusWordFirstFoundGuide), nullptr);

    // The first finished series: 0.5 s later while the unlocked level is below 6.
    GUIEventHandler::Instance->FinishSeriesAtChapterSelectPage();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GameData::firstFinishSeriesAtChapterSelectPageKey));
    // The flag is written at once and the guide comes later. Between the two, the flag is set
    // although nothing has been shown.
    EXPECT_EQ(Guide(GuideViewController::kFirstCompleteOneSeries), nullptr);
    game().Advance(0.6);
    EXPECT_NE(Guide(GuideViewController::kFirstCompleteOneSeries), nullptr);
}

TEST_F(GuidePresenterTest, NoSeriesGuideFromLevelSixOn) {
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    // 6 is the first level at which the series guide stays away. The one-time flag is still
    // written, so the occasion is used up without a guide.
    GameData::Instance->SetUnlockLevel(6);
    GUIEventHandler::Instance->FinishSeriesAtChapterSelectPage();
    game().Advance(1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GameData::firstFinishSeriesAtChapterSelectPageKey));
    EXPECT_EQ(Guide(GuideViewController::kFirstCompleteOneSeries), nullptr);
}

TEST_F(GuidePresenterTest, NoGuideFromLevelThreeOn) {
    // Through the loading screen: the configuration brings the daily reward.
    ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene());
    game().Advance(2);
    // Raised before Play is tapped, so the play screen opens with level 3 already unlocked and
    // takes neither the first-play nor the second-play path.
    GameData::Instance->SetUnlockLevel(3);
    ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/CloseBtn"));
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    // Longer than the 1.8 s the first-play tutorial waits, so a guide that was merely late would
    // be noticed.
    game().Advance(3);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    EXPECT_EQ(Find("Guide/GuideCanvas")->transform()->childCount(), 0);
    // Passing level 2 by does not spend its flag.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameData::firstPlayLevel2Key));
}

// --- the finger table ----------------------------------------------------------------------

struct FingerCase {
    // One row of the table: a language code, a tutorial step, and the start, turning and end cells
    // expected for them. The name becomes the test's suffix, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    const char* language;
    int step;
    GuideFingerPoints::Path path;
};

class GuideFingerPointsTest : public ::testing::TestWithParam<FingerCase> {};

TEST_P(GuideFingerPointsTest, StartTurnAndEndOfEachStep) {
    const FingerCase& c = GetParam();
    EXPECT_EQ(GuideFingerPoints::For(c.step, c.language), c.path);
}

// Cells are {column, row} with rows counted upwards: UsStep1 goes from {0, 1} down to {0, 0}, then
// right to {2, 0}. The zz rows pin the fallback for a language without an entry, and steps 0 and 4
// pin the result outside 1 to 3, where the three points are all {0, 0}.
INSTANTIATE_TEST_SUITE_P(
    Table, GuideFingerPointsTest,
    ::testing::Values(FingerCase{"UsStep1", "us_", 1, {{0, 1}, {0, 0}, {2, 0}}},
                      FingerCase{"ArabicStep1RightToLeftThenUp", "ar", 1, {{2, -1}, {0, -1}, {0, 0}}},
                      FingerCase{"SpanishStep1", "es_", 1, {{0, 0}, {0, -1}, {2, -1}}},
                      FingerCase{"GermanStep2", "de", 2, {{1, 1}, {3, 1}, {3, 0}}},
                      FingerCase{"ThaiStep2", "th", 2, {{0, 1}, {2, 1}, {2, 0}}},
                      FingerCase{"HungarianStep2", "hu", 2, {{2, 1}, {3, 1}, {3, 0}}},
                      FingerCase{"AzerbaijaniStep3", "az", 3, {{0, 3}, {3, 3}, {3, 0}}},
                      FingerCase{"PolishStep3", "pl", 3, {{2, 2}, {3, 2}, {3, 0}}},
                      FingerCase{"UnlistedStep1", "zz", 1, {{0, 1}, {0, 0}, {2, 0}}},
                      FingerCase{"UnlistedStep2", "zz", 2, {{0, 2}, {2, 2}, {2, 1}}},
                      FingerCase{"UnlistedStep3", "zz", 3, {{2, 3}, {3, 3}, {3, 0}}},
                      FingerCase{"StepZero", "us", 0, {{0, 0}, {0, 0}, {0, 0}}},
                      FingerCase{"StepFour", "us", 4, {{0, 0}, {0, 0}, {0, 0}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Both samples fit cells 231 units wide with row -1 at the bottom: x = (column + 0.5) x 231 and y
// = (row + 1.5) x 231. For {0, 1} that gives 115.5 and 2.5 x 231 = 577.5; for {2, -1} it gives the
// same two numbers swapped.
TEST(GuideFingerAnchorTest, TheCentreOfTheCellFromTheBottomLeftCorner) {
    const engine::Vector2 at = GuideFingerPoints::AnchoredPosition({0, 1});
    EXPECT_FLOAT_EQ(at.x, 115.5f);
    EXPECT_FLOAT_EQ(at.y, 577.5f);
    const engine::Vector2 low = GuideFingerPoints::AnchoredPosition({2, -1});
    EXPECT_FLOAT_EQ(low.x, 577.5f);
    EXPECT_FLOAT_EQ(low.y, 115.5f);
}

}  // namespace
