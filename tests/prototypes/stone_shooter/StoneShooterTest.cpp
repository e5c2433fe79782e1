// The stone shooter played through its own scene table with scripted input:
// firing rates, pools, scoring, pause and game over, restart.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "prototypes/PrototypeFixture.h"
#include "prototypes/stone_shooter/CameraBorders.h"
#include "prototypes/stone_shooter/Controller.h"
#include "prototypes/stone_shooter/GameProcessHandler.h"
#include "prototypes/stone_shooter/ObjectPool.h"
#include "prototypes/stone_shooter/StoneShooterScenes.h"
#include "support/ReferenceImage.h"

namespace {

using engine::KeyCode;
using stone_shooter::GameProcessHandler;
using stone_shooter::ObjectPool;
using stone_shooter::SciptableObjects::GeneralSettings;
using stone_shooter::SciptableObjects::PlayerSettings;

// Every helper looks its object up by path on each call and keeps no pointer, so it still works
// after a restart has built the scene again. The helpers use what they find without a check and
// need a scene that is already running.
class StoneShooterTest : public prototypes_test::PrototypeFixture {
  protected:
    // The scene with the given values, run through the launcher's table.
    void StartWith(const GeneralSettings& general, const PlayerSettings& player) {
        // The ordinary start comes first and sets up the world. Its scene table is then replaced
        // by one that builds the same scene, under the same name, from the given values.
        Start("stone-shooter");
        engine::SceneTable table;
        // The settings are captured by value, because the table can build the scene again long
        // after this function has returned.
        table.Add(stone_shooter::kSceneName, [general, player](engine::World& w) {
            stone_shooter::BuildScene(w, general, player);
        });
        world().UseSceneTable(table);
        world().LoadSceneNow(stone_shooter::kSceneName);
        driver().Frame();
    }

    // No stones and no time bonus unless a test asks for them.
    static GeneralSettings Quiet() {
        // A spawn rate of 0 is below the lowest one that gives stones, and a period of 1000
        // seconds is longer than any test here plays, so points come only from what a test does
        // itself.
        GeneralSettings g;
        g.StoneSpawnRate = 0;
        g.ScorePeriod = 1000;
        return g;
    }

    ObjectPool* Bullets() { return world().Find("Ship")->GetComponent<ObjectPool>(); }
    ObjectPool* Stones() { return world().Find("StoneGenerator")->GetComponent<ObjectPool>(); }
    // A pool keeps its idle objects switched off until they are needed, so the active ones are
    // those in flight.
    static int Active(ObjectPool* pool) {
        int n = 0;
        for (engine::GameObject* o : pool->Pool())
            n += o->activeSelf() ? 1 : 0;
        return n;
    }
    GameProcessHandler* Game() {
        return world().Find("GameProcess")->GetComponent<GameProcessHandler>();
    }
    // Find does not return objects that are switched off, so null means hidden even though the
    // panel is part of the scene.
    bool PanelShown() { return world().Find("HUD/PausePanel") != nullptr; }
    bool ResumeShown() { return world().Find("HUD/PausePanel/Resume") != nullptr; }

    // A still stone in the ship's line of fire (or on the ship).
    engine::GameObject* PlaceStone(engine::Vector3 at) {
        // Taken from the generator's own pool, so it behaves like any other stone and goes back
        // there when hit. The speed is set to zero to keep it where it is put.
        engine::GameObject* stone = Stones()->GetObject();
        stone->transform()->SetPosition(at);
        stone->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
        return stone;
    }
};

// The shots have a lower and an upper bound, because the frame on which the key goes down or up
// can add or lose one.
struct FireCase {
    const char* name;
    float fireRate;
    double holdSeconds;
    int minShots, maxShots;
};

class FireRateTest : public StoneShooterTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireRateTest, HoldingFireShootsAtTheRate) {
    PlayerSettings player;
    player.FireRate = GetParam().fireRate;
    player.BulletSpeed = 3;  // every bullet stays in view, apart from the next
    StartWith(Quiet(), player);
    driver().Hold(KeyCode::Space, GetParam().holdSeconds);
    // Active bullets stand for shots fired. This holds only while none has left the view and gone
    // back to the pool, hence the slow bullets.
    const int shots = Active(Bullets());
    EXPECT_GE(shots, GetParam().minShots);
    EXPECT_LE(shots, GetParam().maxShots);
}

// Four a second for 2 seconds is 8, give or take one. One a second for 2.5 seconds is 2, or 3 with
// a shot at the very start. A rate under the lowest allowed gives none at all, not even that first
// shot.
INSTANTIATE_TEST_SUITE_P(Rates, FireRateTest,
                         ::testing::Values(FireCase{"BelowTheFloor", 0.005f, 3, 0, 0},
                                           FireCase{"FourPerSecond", 4, 2, 7, 9},
                                           FireCase{"OnePerSecond", 1, 2.5, 2, 3}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(StoneShooterTest, APoolWithEveryBulletInFlightMakesOneMore) {
    GeneralSettings general = Quiet();
    general.PoolSize = 2;
    PlayerSettings player;
    player.BulletSpeed = 3;
    StartWith(general, player);
    EXPECT_EQ(Bullets()->Pool().size(), 2u);
    // Two bullets fill the pool, and slow ones do not come back within this time, so further shots
    // need new objects.
    driver().Hold(KeyCode::Space, 1.1);
    EXPECT_GE(Bullets()->Pool().size(), 4u);
    // No object lies idle, which shows that the pool grew only when it had nothing left to hand
    // out.
    EXPECT_EQ(Active(Bullets()), static_cast<int>(Bullets()->Pool().size()));
}

TEST_F(StoneShooterTest, NoStonesComeBelowTheLowestRate) {
    GeneralSettings general = Quiet();
    // One stone in 1 / 0.009, about 111 seconds, would not show up in five. The first stone comes
    // at once when spawning is on, though, so an empty screen here means that it is off.
    general.StoneSpawnRate = 0.009f;
    StartWith(general, {});
    driver().Seconds(5);
    EXPECT_EQ(Active(Stones()), 0);
}

TEST_F(StoneShooterTest, StonesEnterFromTheRightAndDriftLeft) {
    GeneralSettings general = Quiet();
    general.StoneSpawnRate = 1;
    StartWith(general, {});
    driver().Seconds(3.5);
    // One at once, then one per second plus a frame: four so far.
    EXPECT_EQ(Active(Stones()), 4);
    auto* borders = world().Find("Main Camera")->GetComponent<stone_shooter::CameraBorders>();
    for (engine::GameObject* s : Stones()->Pool()) {
        // Idle stones keep no meaningful place or speed, so only those in flight are checked.
        if (!s->activeSelf()) continue;
        // Stones may start just outside the right edge; one unit of room allows for that.
        EXPECT_LT(s->transform()->position().x, borders->MaxX() + 1);
        EXPECT_LT(s->GetComponent<engine::Rigidbody2D>()->velocity().x, 0);
    }
}

TEST_F(StoneShooterTest, ABulletHittingAStoneScoresOnceAndBothGoBackToTheirPools) {
    StartWith(Quiet(), {});
    const float y = world().Find("Ship")->transform()->position().y;
    // The same height as the ship puts the stone in the path of a bullet fired straight ahead.
    engine::GameObject* stone = PlaceStone({0, y, 0});
    driver().Tap(KeyCode::Space);
    ASSERT_TRUE(driver().RunUntil([&] { return !stone->activeSelf(); }, 2));
    // Waits on after the hit, so that a second score from the same pair or a bullet still flying
    // would be seen.
    driver().Seconds(0.5);
    // Quiet leaves the points per stone at their default, so a default object gives the expected
    // score. The label check below also ties that default to 10.
    EXPECT_EQ(Game()->Score(), GeneralSettings{}.PointsPerStone);
    EXPECT_EQ(Active(Bullets()), 0);
    EXPECT_EQ(world().Find("HUD/Score")->GetComponent<engine::ui::Text>()->text, "Score: 10");
}

TEST_F(StoneShooterTest, TheScoreGrowsEveryPeriodOfPlay) {
    GeneralSettings general = Quiet();
    general.ScorePeriod = 1;
    general.PointsPerPeriod = 3;
    StartWith(general, {});
    // Three full periods at 3 points make 9. The extra 0.2 seconds keep the check clear of the
    // third period's end and well before the fourth.
    driver().Seconds(3.2);
    EXPECT_EQ(Game()->Score(), 9);
}

TEST_F(StoneShooterTest, AnyStoneTouchingTheShipEndsTheGameWithoutAResume) {
    StartWith(Quiet(), {});
    PlaceStone(world().Find("Ship")->transform()->position());
    // The stone already overlaps the ship; the frames let physics report the contact.
    driver().Frame(3);
    EXPECT_FALSE(Game()->inGame());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(ResumeShown());
}

// The first two flags choose the state before the input, the third chooses the kind of input. The
// last says whether the panel with its resume button shows afterwards.
struct PauseCase {
    const char* name;
    bool gameOverFirst;
    bool pausedFirst;
    bool byApplication;
    bool expectPanelWithResume;
};

class PauseTest : public StoneShooterTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseTest, PausesOnlyAGameInPlay) {
    const PauseCase& c = GetParam();
    StartWith(Quiet(), {});
    if (c.gameOverFirst) {
        PlaceStone(world().Find("Ship")->transform()->position());
        driver().Frame(3);
        ASSERT_FALSE(Game()->inGame());
    }
    // Pauses, resumes and pauses again, so the game is on its second pause when the tested input
    // comes. This also shows that Escape still works after a resume.
    if (c.pausedFirst) {
        driver().Tap(KeyCode::Escape);
        ASSERT_TRUE(Game()->isPaused());
        driver().Click("HUD/PausePanel/Resume");
        ASSERT_FALSE(PanelShown());
        driver().Tap(KeyCode::Escape);
    }
    // Remembered before the input, because after a game over the panel is already up and has to
    // stay exactly as it was.
    const bool panelBefore = PanelShown();
    if (c.byApplication) {
        // The application comes back at once, yet the game must stay paused: returning to it is
        // not the same as pressing resume.
        driver().Pause();
        driver().Resume();
    } else {
        driver().Tap(KeyCode::Escape);
    }
    // Escape pauses but does not toggle: pressed during a pause it leaves the panel and the resume
    // button in place.
    EXPECT_EQ(ResumeShown(), c.expectPanelWithResume);
    if (c.gameOverFirst) {
        // A dead game stays dead: no resume, the panel as it was, time stopped.
        EXPECT_EQ(PanelShown(), panelBefore);
        EXPECT_FALSE(Game()->isPaused());
        EXPECT_EQ(engine::Time::timeScale(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PauseTest,
    ::testing::Values(PauseCase{"EscapeInPlay", false, false, false, true},
                      PauseCase{"ApplicationPauseInPlay", false, false, true, true},
                      PauseCase{"EscapeWhilePausedChangesNothing", false, true, false, true},
                      PauseCase{"EscapeAfterGameOver", true, false, false, false},
                      PauseCase{"ApplicationPauseAfterGameOver", true, false, true, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StoneShooterTest, ResumeHidesThePanelAndRestartsTime) {
    StartWith(Quiet(), {});
    driver().Tap(KeyCode::Escape);
    // If time had not stopped here, the last check would find it running whether or not resume
    // does anything.
    ASSERT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(driver().Click("HUD/PausePanel/Resume"));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Game()->isPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(StoneShooterTest, RestartLoadsThisGamesOwnFirstScene) {
    // Uses the game's own scene table, not one made by the test, since the point is where restart
    // leads in it.
    Start("stone-shooter");
    PlaceStone(world().Find("Ship")->transform()->position());
    driver().Frame(3);
    ASSERT_TRUE(driver().Click("HUD/PausePanel/Restart"));
    driver().Frame();
    EXPECT_EQ(world().activeSceneName(), stone_shooter::kSceneName);
    EXPECT_EQ(world().activeSceneIndex(), 0);
    EXPECT_FALSE(world().HasScene("Scene/main"));
    EXPECT_TRUE(Game()->inGame());
    // The time scale does not belong to a scene, and the game over has set it to 0. Without a
    // reset the new game would stand still.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(PanelShown());
}

TEST_F(StoneShooterTest, FlowFiringScoringAndDying) {
    GeneralSettings general;
    general.StoneSpawnRate = 2;
    // No spread keeps the stones on level paths, and the long score period leaves the stones as
    // the only source of points.
    general.StoneSpreadAngle = 0;
    general.ScorePeriod = 1000;
    StartWith(general, {});
    // Sweep up and down while firing until a few stones are shot down.
    driver().KeyDown(KeyCode::Space);
    bool up = true;
    const bool scored = driver().RunUntil(
        [&] {
            // Turns round every 45 frames, letting go of one arrow before pressing the other so
            // that the two are never held together. On the first turn the key let go was not down
            // yet, so the sweep begins downwards.
            if (world().time().frameCount % 45 == 0) {
                driver().KeyUp(up ? KeyCode::UpArrow : KeyCode::DownArrow);
                up = !up;
                driver().KeyDown(up ? KeyCode::UpArrow : KeyCode::DownArrow);
            }
            // Ends at three stones' worth of points or at the ship's end, whichever comes first,
            // so the steps that follow have to hold for both.
            return Game()->Score() >= 30 || !Game()->inGame();
        },
        60);
    ASSERT_TRUE(scored);
    // Each stone gives 10 and no time bonus arrives, so any other remainder would mean points from
    // somewhere else.
    EXPECT_EQ(Game()->Score() % 10, 0);
    // Stop firing and wait in the stones' way: the game ends.
    driver().KeyUp(KeyCode::Space);
    // Either arrow may be down, depending on the last turn, so both are let go and the ship keeps
    // still.
    driver().KeyUp(KeyCode::UpArrow);
    driver().KeyUp(KeyCode::DownArrow);
    ASSERT_TRUE(driver().RunUntil([&] { return !Game()->inGame(); }, 60));
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(ResumeShown());
}

TEST_F(StoneShooterTest, FirstSceneLooksAsCommitted) {
    Start("stone-shooter");
    driver().Seconds(3);
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 960, 540, testing_support::ReferenceImagePath("prototypes", "stone-shooter")));
}

}  // namespace
