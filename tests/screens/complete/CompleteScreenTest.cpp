/*
 * Plays a level to its end on a hand-built level-complete screen and checks, by stepping time,
 * what the player sees and where the next button leads. The fixture assembles the screen, its four
 * parts, the coin manager and the config; a controller is created per test, and the level is then
 * finished and the scene switched. Whether the finished level is also the newest unlocked one
 * decides between the staggered reveal with possible coins and rating prompt, and the quick replay
 * path. Timing checks usually come in pairs, one just before and one just after the expected
 * moment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "screens/complete/CompleteGameView.h"
#include "screens/complete/CompleteLevelViewController.h"
#include "screens/complete/CompletedLevelProgress.h"
#include "screens/complete/NextBtn.h"
#include "screens/scenes/ScreenTestFixture.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/config/GameConfig.h"

namespace {

// The real level-complete screen on the shell's complete object.
class CompleteScreenTest : public screens_test::ScreenTestFixture {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        config_ = Make("GameConfig")->AddComponent<GameConfig>();
        config_->ChapterRewardCoins = 25;
        coins_ = Make("Coins")->AddComponent<PlayerCoinManager>();
        world().RegisterTemplate(PlayerCoinManager::kCoinTemplatePath,
                                 [](engine::World& w, engine::Transform* parent) {
                                     engine::GameObject* coin = w.CreateUIObject("Coin", parent);
                                     coin->AddComponent<engine::ui::Image>();
                                     return coin;
                                 });
        engine::GameObject* screen = Screen(SceneType::GameComplete);
        // Each part starts switched off, so a part found active later was switched on by the
        // reveal.
        for (const char* name : {"Title", "Progress", "Words"}) {
            engine::GameObject* part = world().CreateUIObject(name, screen->transform());
            part->SetActive(false);
            parts_.push_back(part);
        }
        engine::GameObject* next = world().CreateUIObject("NextBtn", screen->transform());
        next->AddComponent<engine::ui::Image>();
        nextButton_ = next->AddComponent<engine::ui::Button>();
        nextBtn_ = next->AddComponent<NextBtn>();
        nextFace_ = world().CreateUIObject("Next", next->transform());
        collectFace_ = world().CreateUIObject("Collect", next->transform());
        nextBtn_->nextTextObj = nextFace_->id();
        nextBtn_->collectObj = collectFace_->id();
        nextBtn_->coinGeneratePlace = next->id();
        nextBtn_->coinTarget = Make("CoinTarget")->id();
        next->SetActive(false);
        // The button goes in last and the view receives the parts in this same order, so index 3
        // is the next button throughout the tests.
        parts_.push_back(next);
        view_ = screen->AddComponent<CompleteGameView>();
        for (engine::GameObject* part : parts_)
            view_->objects.push_back(part->id());
        view_->nextBtnObject = next->id();
    }

    // The controller, created like the scene's (after its screen exists).
    void MakeController() {
        controller_ = Make("CompleteController")->AddComponent<CompleteLevelViewController>();
        controller_->canvas = Screen(SceneType::GameComplete)->id();
        controller_->CanvasObject = Screen(SceneType::GameComplete)->id();
    }

    // Completes `order`; `unlocked` is the newest level at that moment.
    void Complete(int order, int unlocked) {
        Finish(order, unlocked);
        // A new level needs the long wait because its parts appear one after another, the button
        // only after more than 0.8 s; a replay shows its button within 0.5 s.
        Advance(IsNew(order, unlocked) ? 1.6 : 0.5);  // the whole reveal
    }
    // Plays `order` to its end and switches to the level-complete state.
    void Finish(int order, int unlocked) {
        MakeController();
        Frame();
        holder_->SetCurrentLevel(*levels_->LevelAt(order));
        // A replay: the newest unlocked level lies beyond the level played.
        engine::PlayerPrefs::SetInt(GameData::currentUnlockLevelKey, unlocked);
        // The unlocked level has to be stored before the save and the switch below, because the
        // pair of order and unlocked level is what makes this a first completion or a replay.
        Advance(1);
        holder_->saveCompletedLevelInfo();
        manager_->SwitchToCompleteGameScene();
    }
    static bool IsNew(int order, int unlocked) { return order == unlocked; }
    // True only when the collect face has replaced the next face; with both faces on it is false.
    bool CollectShown() const { return collectFace_->activeSelf() && !nextFace_->activeSelf(); }
    // Counts over the whole sound log, so callers compare the number before and after an action
    // instead of expecting an absolute one.
    int CountOf(const std::string& sound) const {
        const auto all = Sounds();
        return static_cast<int>(std::count(all.begin(), all.end(), sound));
    }

    GameConfig* config_ = nullptr;
    PlayerCoinManager* coins_ = nullptr;
    // In reveal order: 0 title, 1 progress, 2 words, 3 next button.
    std::vector<engine::GameObject*> parts_;
    engine::ui::Button* nextButton_ = nullptr;
    NextBtn* nextBtn_ = nullptr;
    engine::GameObject* nextFace_ = nullptr;
    engine::GameObject* collectFace_ = nullptr;
    CompleteGameView* view_ = nullptr;
    CompleteLevelViewController* controller_ = nullptr;
};

// One tap on the next button: equal order and unlocked mean a first completion, a larger unlocked
// means a replay.
struct ContinueCase {
    const char* name;
    int order;
    int unlocked;
    bool collectFace;
    const char* sound;
    SceneType presented;  // 0.6 s after the tap
    float coins;          // credited by the tap
};

class CompleteContinueTest : public CompleteScreenTest,
                             public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(CompleteContinueTest, NextButtonLeadsOn) {
    const ContinueCase& c = GetParam();
    Complete(c.order, c.unlocked);
    ASSERT_TRUE(parts_[3]->activeSelf());
    EXPECT_EQ(CollectShown(), c.collectFace);
    // Sampled after the level is completed, so the difference below holds only what the tap itself
    // credits.
    const float before = data_->CoinBalance();
    const int soundsBefore = CountOf(c.sound);
    view_->Continue();
    // The button is locked and the coins are credited within the tap itself, before any time
    // passes.
    EXPECT_FALSE(nextButton_->interactable());
    EXPECT_EQ(CountOf(c.sound), soundsBefore + 1);
    EXPECT_FLOAT_EQ(data_->CoinBalance() - before, c.coins);
    Advance(0.6);
    EXPECT_EQ(Presented(), c.presented);
}

// A chapter end pays the configured 25 coins only the first time: level 5 with 5 unlocked pays,
// level 20 with 30 unlocked pays nothing and leads to the chapter selection. Being a multiple of
// ten is not enough, as level 60 shows with its plain face and no coins.
INSTANTIATE_TEST_SUITE_P(
    Levels, CompleteContinueTest,
    ::testing::Values(
        ContinueCase{"NewChapterEnd5", 5, 5, true, "click", SceneType::GamePlay, 25},
        ContinueCase{"NewLevel60", 60, 60, false, "gotoplay", SceneType::GamePlay, 0},
        ContinueCase{"NewChapterEnd70", 70, 70, true, "click", SceneType::GamePlay, 25},
        ContinueCase{"ReplayChapterEnd20", 20, 30, false, "click", SceneType::ChapterSelect, 0},
        ContinueCase{"Replay7", 7, 30, false, "gotoplay", SceneType::GamePlay, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CompleteScreenTest, ChapterRewardFliesFiveCoinsAndEntersTheNextLevelAfterAWhile) {
    Complete(5, 5);
    view_->Continue();
    // The button already has two children, its next and collect faces, so seven children in all
    // mean five coins.
    EXPECT_EQ(nextBtn_->transform()->childCount() - 2, 5) << "five coins under the button";
    Advance(0.5);
    EXPECT_EQ(Presented(), SceneType::GameComplete);
    Advance(0.1);
    EXPECT_EQ(Presented(), SceneType::GamePlay);
    ASSERT_NE(holder_->currentLevel(), nullptr);
    EXPECT_EQ(holder_->currentLevel()->order, 6);
}

TEST_F(CompleteScreenTest, RatePromptAtAReviewLevelOnlyForANewLevel) {
    // Level 5 is listed but 6, the level entered next, is not, so the prompt belongs to the level
    // just finished. It comes between 0.9 s and 1.1 s after the tap.
    config_->ReviewLevels = {5, 7};
    int prompts = 0;
    hub_->onRateViewDisplay.Add([&] { ++prompts; });
    Complete(5, 5);
    view_->Continue();
    Advance(0.9);
    EXPECT_EQ(prompts, 0);
    Advance(0.2);
    EXPECT_EQ(prompts, 1);
}

TEST_F(CompleteScreenTest, ReplayedLevelAsksForNoRating) {
    // Level 7 is listed, so only its being a replay holds the prompt back; 1.5 s is well past the
    // moment a new level would ask.
    config_->ReviewLevels = {7};
    int prompts = 0;
    hub_->onRateViewDisplay.Add([&] { ++prompts; });
    Complete(7, 30);
    view_->Continue();
    Advance(1.5);
    EXPECT_EQ(prompts, 0);
}

TEST_F(CompleteScreenTest, WallpaperKeptAtAChapterEnd) {
    Complete(10, 10);
    EXPECT_EQ(wallpaper_->spritePath(), "");
}

// The wallpaper is picked for the level that follows: finishing 11 shows the one for 12.
TEST_F(CompleteScreenTest, WallpaperSetForOtherLevels) {
    Complete(11, 11);
    EXPECT_EQ(wallpaper_->spritePath(),
              "bg/wallpaper" + std::to_string(BackgroundControl::bgIdxByLevel(12)));
}

// Checked at 0.11, 0.22, 0.67, 0.82 and 1.62 s after the switch. It calls Finish because Complete
// would already have run the whole reveal.
TEST_F(CompleteScreenTest, RevealOfANewLevelIsStaggered) {
    Finish(12, 12);
    Advance(0.11);
    EXPECT_TRUE(parts_[0]->activeSelf());
    EXPECT_FALSE(parts_[1]->activeSelf());
    Advance(0.11);
    EXPECT_TRUE(parts_[1]->activeSelf());
    Advance(0.45);
    EXPECT_FALSE(parts_[2]->activeSelf());
    Advance(0.15);
    EXPECT_TRUE(parts_[2]->activeSelf());
    EXPECT_FALSE(parts_[3]->activeSelf());
    Advance(0.8);
    EXPECT_TRUE(parts_[3]->activeSelf());
}

TEST_F(CompleteScreenTest, LeavingSwitchesTheScreenAndItsPartsOff) {
    Complete(12, 12);
    view_->Continue();
    Advance(0.1);
    EXPECT_FALSE(Screen(SceneType::GameComplete)->activeSelf());
    // Each part is checked for its own flag, since hiding the screen alone would leave the parts
    // marked active.
    for (engine::GameObject* part : parts_)
        EXPECT_FALSE(part->activeSelf());
}

// Adds the chapter bar, its count and a badge to the progress part, which stays hidden until the
// reveal reaches it.
class ChapterProgressTest : public CompleteScreenTest {
  protected:
    void SetUp() override {
        CompleteScreenTest::SetUp();
        engine::GameObject* progress = parts_[1];
        bar_ = world().CreateUIObject("Bar", progress->transform());
        fill_ = bar_->AddComponent<engine::ui::Image>();
        count_ = MakeText("Count", progress);
        badge_ = world().CreateUIObject("Badge", progress->transform());
        badge_->AddComponent<engine::ui::Image>();
        badge_->SetActive(false);
        auto* chapter = progress->AddComponent<CompletedLevelProgress>();
        chapter->progressObject = bar_->id();
        chapter->progressFillImage = bar_->id();
        chapter->seriesNameProgressText = count_->gameObject()->id();
        chapter->seriesCompletedObject = badge_->id();
    }

    engine::GameObject* bar_ = nullptr;
    engine::ui::Image* fill_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::GameObject* badge_ = nullptr;
};

// Level 20 is the tenth of its chapter, so the bar starts at 9/10 and fills to 10/10. At 1.05 s
// the badge is still hidden; by 1.35 s it has taken the bar's place.
TEST_F(ChapterProgressTest, LastLevelOfAChapterFillsTheBarThenShowsTheBadge) {
    Finish(20, 20);
    Advance(0.25);  // the bar is revealed at 0.2 s
    EXPECT_EQ(count_->text, "9/10");
    EXPECT_NEAR(fill_->fillAmount, 0.9f, 1e-4);
    Advance(0.8);  // fill from 0.45 s to 0.95 s
    EXPECT_EQ(count_->text, "10/10");
    EXPECT_NEAR(fill_->fillAmount, 1.0f, 1e-4);
    EXPECT_FALSE(badge_->activeSelf());
    Advance(0.3);
    EXPECT_TRUE(badge_->activeSelf());
    EXPECT_FALSE(bar_->activeSelf());
}

// Level 13 is third in the chapter that ends at 20, hence 3/10 and a fill of 0.3, already in place
// 0.5 s after the switch.
TEST_F(ChapterProgressTest, ReplayedLevelShowsItsPlaceAtOnce) {
    Complete(13, 30);
    EXPECT_EQ(count_->text, "3/10");
    EXPECT_NEAR(fill_->fillAmount, 0.3f, 1e-4);
    EXPECT_FALSE(badge_->activeSelf());
}

}  // namespace
