/*
 * Checks how the application controller answers the back key, pause and resume, and quitting, with
 * the real scene manager and popup stack around it. A back press closes the top popup if there is
 * one, otherwise leaves the presented state, and on the home screen asks the world to quit. Locks
 * from a recent switch, a blocker object or a completed level hold it back, so the tests first
 * advance the clock past the start-up locks. Pausing and quitting are followed through counters in
 * the fake reminders and ads.
 */
#include "screens/shell/ApplicationController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/root/GuiPopStackView.h"
#include "screens/shell/DisableApplicationEscape.h"
#include "screens/support/ShellFixture.h"
#include "state/config/GameConfig.h"
#include "toolkit/scaling/LayerManager.h"

namespace {

class ApplicationControllerTest : public screens_test::ShellFixture {
  protected:
    // Built inactive under the interface root, so it joins the stack when a test switches it on.
    // The order of activation is therefore the stack order, with the last one on top.
    engine::GameObject* Popup(const std::string& name) {
        engine::GameObject* popup = Make(name, root_->gameObject());
        popup->SetActive(false);
        popup->AddComponent<GuiPopStackView>();
        return popup;
    }

    // Starts on the home screen and goes to the play screen, past every lock.
    void StartInPlay() {
        // The frame starts the scene on home. Each 0.8 s wait outlasts both the 0.6 s switch lock
        // and the 0.7 s back-key lock, so the switch to play is accepted and the next back press
        // counts.
        Frame();
        Advance(0.8);
        manager_->SwitchToPlayGameScene();
        Advance(0.8);
    }
};

// One row: how many popups are open, whether the level was completed first, and what one back
// press must leave.
struct BackCase {
    const char* name;
    int popups;
    bool levelCompleted;
    int popupsLeft;
    SceneType presented;
};

class BackKeyTest : public ApplicationControllerTest,
                    public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, ClosesTheTopPopupFirstThenLeavesTheState) {
    const BackCase& c = GetParam();
    StartInPlay();
    std::vector<engine::GameObject*> popups;
    for (int i = 0; i < c.popups; ++i) {
        popups.push_back(Popup("Popup" + std::to_string(i)));
        popups.back()->SetActive(true);
    }
    if (c.levelCompleted) manager_->OnLevelCompleted();
    PressBack();
    EXPECT_EQ(Presented(), c.presented);
    EXPECT_EQ(root_->currentPresendingViewStack.size(), static_cast<size_t>(c.popupsLeft));
    // Popups close from the top, so the survivors are the lowest indexes. With two open and one
    // left, popup 0 still shows and popup 1 is off.
    for (int i = 0; i < c.popups; ++i) {
        const bool shouldShow = i < c.popupsLeft;
        EXPECT_EQ(popups[i]->activeSelf(), shouldShow) << "popup " << i;
        if (shouldShow) {
            EXPECT_EQ(popups[i]->layer(), LayerManager::UI) << "popup " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, BackKeyTest,
    ::testing::Values(BackCase{"NoPopupGoesHome", 0, false, 0, SceneType::Home},
                      BackCase{"OnePopupClosesAndPlayStays", 1, false, 0, SceneType::GamePlay},
                      BackCase{"TwoPopupsOnlyTheTopCloses", 2, false, 1, SceneType::GamePlay},
                      BackCase{"LevelCompletedIgnored", 0, true, 0, SceneType::GamePlay},
                      BackCase{"LevelCompletedPopupStillCloses", 1, true, 0, SceneType::GamePlay}),
    [](const ::testing::TestParamInfo<BackCase>& test) { return std::string(test.param.name); });

TEST_F(ApplicationControllerTest, BackKeyIsLockedForSevenTenthsAfterASwitch) {
    StartInPlay();
    manager_->SwitchToSelectChapterScene();
    EXPECT_TRUE(app_->disableEscape());
    // At 0.6 s the press is ignored and chapter select stays. The next 0.1 s reaches the 0.7 s
    // unlock, and the same press goes home.
    Advance(0.6);
    PressBack();
    EXPECT_EQ(Presented(), SceneType::ChapterSelect);
    Advance(0.1);
    EXPECT_FALSE(app_->disableEscape());
    PressBack();
    EXPECT_EQ(Presented(), SceneType::Home);
}

TEST_F(ApplicationControllerTest, BackOnHomeQuitsUnlessASwitchIsSettling) {
    Frame();
    Advance(0.8);
    // Set by hand because the 0.8 s above has already cleared the timed locks. This leaves the
    // flag as the one thing that can stop the quit.
    manager_->isChangingScene = true;  // as within 0.6 s of a switch
    PressBack();
    EXPECT_FALSE(world().quitRequested());
    manager_->isChangingScene = false;
    PressBack();
    EXPECT_TRUE(world().quitRequested());
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "(BACKCLOSE)"));
}

TEST_F(ApplicationControllerTest, AnEscapeBlockerKeepsTheBackKeyLocked) {
    StartInPlay();
    engine::GameObject* blocker = Make("Blocker");
    // Switched off while the component is added, so the lock begins at the activation below.
    blocker->SetActive(false);
    blocker->AddComponent<DisableApplicationEscape>();
    blocker->SetActive(true);
    EXPECT_TRUE(app_->disableEscape());
    manager_->SwitchToSelectChapterScene();
    Advance(1.0);  // the timed unlock comes and is undone
    EXPECT_TRUE(app_->disableEscape());
    PressBack();
    EXPECT_EQ(Presented(), SceneType::ChapterSelect);
    // Switching the blocker off frees the key at once; no time is advanced before the check.
    blocker->SetActive(false);
    EXPECT_FALSE(app_->disableEscape());
    PressBack();
    EXPECT_EQ(Presented(), SceneType::Home);
}

TEST_F(ApplicationControllerTest, PauseAndResume) {
    int pauses = 0;
    app_->onApplicationPauseAction.Add([&] { ++pauses; });
    UseFakeServices();
    // References, so that each round compares the current counts of the fakes and not a copy taken
    // here.
    const int& notices = reminders_.notices;
    const int& cancels = reminders_.cancels;
    const int& pauseAds = ads_.pauseAds;
    const int& bannerResets = ads_.bannerResets;
    auto* config = Make("GameConfig")->AddComponent<GameConfig>();
    Frame();

    struct Step {
        const char* name;
        bool configReady;
        bool pausedByAd;
        // Running totals over the rounds so far, not the change within one round.
        int notices, pauseAds;
        const char* logLine;
    };
    // The logged number is the count of resumes before this one: the second round logs 1 and
    // leaves pauseCnt at 2. The third round logs "true", adds a reminder notice and leaves the ad
    // total at 1. The fourth logs 3 and raises it to 2, which shows that the flag was cleared.
    const Step steps[] = {
        {"first resume never asks", false, false, 0, 0, "PauseAd:0"},
        {"a later resume asks", true, false, 1, 1, "PauseAd:1"},
        {"the game's own pause does not ask", true, true, 2, 1, "PauseAd:true"},
        {"the flag is cleared", true, false, 3, 2, "PauseAd:3"},
    };
    int round = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        ++round;
        config->Ready = s.configReady;
        app_->applicationPauseByAd = s.pausedByAd;
        // Emptied so that the log line checked below comes from this round.
        log_->Clear();
        world().SetPaused(true);
        world().SetPaused(false);
        EXPECT_EQ(pauses, round);
        EXPECT_EQ(notices, s.notices);
        // Reminders are cancelled on each resume, even in the first round, where the configuration
        // is not ready and none were scheduled.
        EXPECT_EQ(cancels, round);
        EXPECT_EQ(pauseAds, s.pauseAds);
        EXPECT_EQ(bannerResets, round);
        EXPECT_EQ(app_->pauseCnt, round);
        EXPECT_FALSE(app_->applicationPauseByAd);
        EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, s.logLine));
    }
}

TEST_F(ApplicationControllerTest, QuitAndDestructionAreAnnounced) {
    int quits = 0;
    app_->onApplicationQuitAction.Add([&] { ++quits; });
    UseFakeServices();
    // The configuration must be ready, as a pause without it schedules no reminders.
    Make("GameConfig")->AddComponent<GameConfig>()->Ready = true;
    world().Quit();
    EXPECT_TRUE(ApplicationController::AboutToQuit);
    EXPECT_EQ(reminders_.notices, 1) << "quitting schedules the reminders";
    // The count is read after both the quit and the destruction, so a second announcement by
    // either would show as 2.
    world().DestroyImmediate(app_->gameObject());
    EXPECT_EQ(quits, 1);
}

}  // namespace
