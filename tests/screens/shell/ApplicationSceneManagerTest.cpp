/*
 * Checks the state machine that moves the game between its screens. A request switches the state,
 * tells the old controller to disappear and then the new one to appear, and the fakes log these
 * calls with their times. Requests are refused for 0.6 s after a switch and while a word animation
 * plays; a refused one can be made later, when the locks clear. The board reaches the manager
 * through the event hub, wired as in the main scene. Tests therefore settle the start-up switch
 * first and then steer the locks by the clock and by hub events.
 */
#include "screens/shell/ApplicationSceneManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/hub/GameController.h"
#include "board/hub/GameEventController.h"
#include "screens/scenes/SceneWiring.h"
#include "screens/support/ShellFixture.h"

namespace {

using screens_test::ViewCall;
using Switch = std::pair<SceneType, SceneType>;

// Adds two things to the shell: a list of the announced switches, to set beside the fakes' calls,
// and a board hub whose events reach the manager.
class ApplicationSceneManagerTest : public screens_test::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        manager_->onPresentingSceneChange.Add([this](SceneType from, SceneType to) {
            switches_.push_back({from, to});
        });
        // The board's hub and controller, heard as the main scene wires them.
        engine::GameObject* level = Make("Level");
        hub_ = level->AddComponent<GameEventController>();
        board_ = level->AddComponent<GameController>();
        screens::ScreensHearBoard(hub_, board_, root_, manager_);
    }

    // Starts the scene and lets the start-up switch settle.
    void StartAndSettle() {
        Frame();
        // Just over the 0.6 s switch lock, and long enough for home's delayed appear call. Both
        // records are then emptied, so a test sees what it causes itself.
        Advance(0.7);
        calls_.clear();
        switches_.clear();
    }

    std::vector<Switch> switches_;
    GameEventController* hub_ = nullptr;
    GameController* board_ = nullptr;
};

TEST_F(ApplicationSceneManagerTest, StartUpEntersHomeFromNothingAndItAppearsLater) {
    Frame();
    EXPECT_EQ(switches_, (std::vector<Switch>{{SceneType::Undefined, SceneType::Home}}));
    EXPECT_EQ(Presented(), SceneType::Home);
    // The state changes in the first frame, but the controller hears of it a tenth of a second
    // later.
    EXPECT_TRUE(calls_.empty());
    // The setter activates nothing on the first switch; the controller was published.
    EXPECT_FALSE(screens_[0]->activeSelf());
    Advance(0.1);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].controller, "home");
    EXPECT_EQ(calls_[0].call, "appear");
    // Compared with 0.1 itself, since start-up happens at the beginning of the clock. The
    // tolerance allows for the length of a frame.
    EXPECT_NEAR(calls_[0].time, 0.1, 0.02);
}

// Publishes the home fake when its object is first switched on, as a screen
// controller that lives on its screen does.
class PublishOnAwake : public engine::Component {
  public:
    IViewControllerDelegate* controller = nullptr;
    // Runs when the manager activates the screen, which must happen before the delayed appear call
    // looks for a controller.
    void Awake() override {
        ApplicationSceneManager::Instance->PublishController(SceneType::Home, controller);
    }
};

TEST_F(ApplicationSceneManagerTest, AStateWithoutPublishedControllerActivatesItsScreen) {
    // Takes away the fake that the shell published, so the manager finds no controller for home.
    manager_->PublishController(SceneType::Home, nullptr);
    // Off before the component is added. Awake then waits for the activation, by which time the
    // controller field is set.
    screens_[0]->SetActive(false);
    screens_[0]->AddComponent<PublishOnAwake>()->controller = fakes_[0];
    Frame();
    EXPECT_TRUE(screens_[0]->activeSelf());
    Advance(0.2);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].controller, "home");
}

TEST_F(ApplicationSceneManagerTest, SwitchTellsTheOldAtOnceAndTheNewOneTenthLater) {
    StartAndSettle();
    // Kept to compare exactly: the old screen is told within the call itself, so its time equals
    // t0, while the new one is measured as a distance from it.
    const double t0 = world().time().time;
    manager_->SwitchToPlayGameScene();
    EXPECT_EQ(switches_, (std::vector<Switch>{{SceneType::Home, SceneType::GamePlay}}));
    EXPECT_TRUE(screens_[1]->activeSelf());
    EXPECT_TRUE(ApplicationSceneManager::inGameFlag);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0], (ViewCall{"home", "disappear", t0}));
    Advance(0.1);
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[1].controller, "play");
    EXPECT_EQ(calls_[1].call, "appear");
    EXPECT_NEAR(calls_[1].time - t0, 0.1, 0.02);

    // Together with the 0.1 s above this makes 0.7 s, past the switch lock, so the next switch is
    // accepted.
    Advance(0.6);
    manager_->SwitchToCompleteGameScene();
    EXPECT_FALSE(ApplicationSceneManager::inGameFlag);
    EXPECT_EQ(switches_.back(), (Switch{SceneType::GamePlay, SceneType::GameComplete}));
}

TEST_F(ApplicationSceneManagerTest, ChapterSelectIsToldAtOnce) {
    StartAndSettle();
    manager_->SwitchToSelectChapterScene();
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[0].controller, "home");
    EXPECT_EQ(calls_[0].call, "disappear");
    EXPECT_EQ(calls_[1].controller, "chapter");
    EXPECT_EQ(calls_[1].call, "appear");
    // Equal times, with no clock advance in between, set this state apart from play, whose appear
    // call comes 0.1 s later.
    EXPECT_EQ(calls_[1].time, calls_[0].time);
}

TEST_F(ApplicationSceneManagerTest, RequestingThePresentedStateReentersIt) {
    StartAndSettle();
    manager_->SwitchToPlayGameScene();
    Advance(0.7);
    calls_.clear();
    switches_.clear();
    log_->Clear();
    // No switch is announced and no disappear call is made. The presented controller just gets its
    // appear call again, after the usual delay.
    manager_->SwitchToPlayGameScene();
    EXPECT_TRUE(switches_.empty());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "already"));
    Advance(0.15);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].controller, "play");
    EXPECT_EQ(calls_[0].call, "appear");
}

TEST_F(ApplicationSceneManagerTest, SwitchesAreRefusedWhileLocked) {
    struct Case {
        const char* name;
        // Puts the manager into the locked state that the case is about.
        void (*lock)(ApplicationSceneManager&);
    };
    const Case cases[] = {
        {"within 0.6 s of a switch", [](ApplicationSceneManager& m) { m.SwitchToPlayGameScene(); }},
        {"during a word animation",
         [](ApplicationSceneManager&) { GameEventController::Instance->WordAnimPlaying(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAndSettle();
        manager_->SwitchToHomeScene();  // back home (refused only if still locked)
        Advance(0.7);
        // Clears a word animation left by an earlier case, so the lock under test is the only one.
        manager_->OnWordAnimStop();
        switches_.clear();
        c.lock(*manager_);
        // Counted after locking, because the first case locks by making a switch itself: the count
        // is then 1 and must stay 1.
        const size_t before = switches_.size();
        const SceneType presented = Presented();
        manager_->SwitchToSelectChapterScene();
        EXPECT_EQ(switches_.size(), before);
        EXPECT_EQ(Presented(), presented);
        manager_->OnWordAnimStop();
        Advance(0.7);
    }
}

TEST_F(ApplicationSceneManagerTest, PlayRequestedTwiceQuicklyIsPresentedOnce) {
    StartAndSettle();
    manager_->SwitchToPlayGameScene();
    // Half of the 0.6 s lock, so the second request falls inside it. The full second afterwards
    // leaves time for a held request to be carried out.
    Advance(0.3);
    manager_->SwitchToPlayGameScene();
    Advance(1.0);
    // One switch; the second request only re-enters the presented state.
    EXPECT_EQ(switches_, (std::vector<Switch>{{SceneType::Home, SceneType::GamePlay}}));
    int disappears = 0;
    for (const ViewCall& call : calls_)
        disappears += call.call == "disappear" ? 1 : 0;
    EXPECT_EQ(disappears, 1);
}

TEST_F(ApplicationSceneManagerTest, ARefusedSwitchIsMadeOnceTheLocksClear) {
    StartAndSettle();
    manager_->SwitchToPlayGameScene();
    // Two locks now overlap: the one from the switch just made, and the word animation.
    hub_->WordAnimPlaying();
    hub_->WordCollectCompleted();
    Advance(0.3);
    board_->onCompleteSceneDue.Raise();  // refused for now
    EXPECT_EQ(Presented(), SceneType::GamePlay);
    // 0.8 s after the switch, so the animation is the one lock left.
    Advance(0.5);  // the switch lock is over, the word animation still plays
    EXPECT_EQ(Presented(), SceneType::GamePlay);
    // The held switch is made inside this call; the checks follow without a frame.
    hub_->WordAnimStop();
    EXPECT_EQ(Presented(), SceneType::GameComplete);
    EXPECT_EQ(switches_.back(), (Switch{SceneType::GamePlay, SceneType::GameComplete}));
}

TEST_F(ApplicationSceneManagerTest, AWordAnimationThatNeverEndsStopsBlocking) {
    StartAndSettle();
    hub_->WordAnimPlaying();
    // Refused while the animation plays, but remembered. The last check sees it carried out when
    // the timeout clears the lock.
    manager_->SwitchToPlayGameScene();
    EXPECT_EQ(Presented(), SceneType::Home);
    // Stops 0.1 s short of the timeout. The 0.2 s step below then crosses it by 0.1 s.
    Advance(ApplicationSceneManager::kWordAnimTimeout - 0.1);
    EXPECT_TRUE(manager_->isPlayWordAnim);
    Advance(0.2);
    EXPECT_FALSE(manager_->isPlayWordAnim);
    EXPECT_EQ(Presented(), SceneType::GamePlay);
}

TEST_F(ApplicationSceneManagerTest, PlayRequestAtTheLevelCapGoesHome) {
    struct Case {
        int order;
        SceneType expected;
    };
    // The two sides of the cap: level order 97 still opens play, 98 leads home.
    for (const Case& c : {Case{98, SceneType::Home}, Case{97, SceneType::GamePlay}}) {
        StartAndSettle();
        // Starts each case from home with the switch lock run out, so the result depends on the
        // level order alone.
        manager_->SwitchToHomeScene();
        Advance(0.7);
        data_->SetLastPlayingLevelOrder(c.order);
        manager_->SwitchToPlayGameScene();
        EXPECT_EQ(Presented(), c.expected) << c.order;
        Advance(0.7);
    }
}

TEST_F(ApplicationSceneManagerTest, LevelCompletedFlagFollowsTheBoard) {
    // Raised on the hub and read on the manager, so this also covers the wiring from SetUp.
    hub_->WordCollectCompleted();
    EXPECT_TRUE(manager_->isLevelCompleted);
    manager_->IsLevelCompletedSetToFalse();
    EXPECT_FALSE(manager_->isLevelCompleted);
}

}  // namespace
