// The diamond levels through their own scenes: the direction cycles, the
// step budget, diamonds and terminators (several in one frame), scores and
// high scores, the lock on levels, the menu, Escape, the slowdown, the
// analytics event, and a won level that opens the next one across a
// restart with the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundSource.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/store/FileSettingsBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/view3d/Camera.h"
#include "prototypes/PrototypeFixture.h"
#include "prototypes/diamond_levels/ChangeSceneScript.h"
#include "prototypes/diamond_levels/ChooseLevelScript.h"
#include "prototypes/diamond_levels/DiamondLevels.h"
#include "prototypes/diamond_levels/DiamondScript.h"
#include "prototypes/diamond_levels/LevelBehaviours.h"
#include "prototypes/diamond_levels/PlayerBehaviourScript.h"
#include "support/ReferenceImage.h"
#include "support/TempFolder.h"

namespace {

using diamond_levels::ChangeSceneScript;
using diamond_levels::PlayerBehaviourScript;
using engine::GameObject;
using engine::KeyCode;
using engine::PlayerPrefs;
using engine::Vector3;
using State = PlayerBehaviourScript::GameState;

// These lie flat on the ground plane with y at zero, so a turn never changes the figure's height.
const Vector3 kLeft{-1, 0, 0}, kRight{1, 0, 0}, kForward{0, 0, 1}, kBack{0, 0, -1};

// --- the level tables -------------------------------------------------------------

struct CycleCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    int level;
    std::vector<Vector3> arrows;
    // As long as arrows in each row. In level 4 the 4 stands in third place, where the arrow is
    // kRight.
    std::vector<int> speedDeltas;
};

class CycleTest : public ::testing::TestWithParam<CycleCase> {};

// The tables are compared entry by entry, so the order counts. The figure does not begin with the
// first entry, as the run through level 7 further down shows.
TEST_P(CycleTest, EachLevelHasItsDirectionCycle) {
    const diamond_levels::DirectionTable t = diamond_levels::DirectionsFor(GetParam().level);
    EXPECT_EQ(t.arrows, GetParam().arrows);
    EXPECT_EQ(t.speedDeltas, GetParam().speedDeltas);
}

// The last row asks for level 12, which has no table of its own and gets the same cycle as level
// 1.
INSTANTIATE_TEST_SUITE_P(
    Levels, CycleTest,
    ::testing::Values(CycleCase{"Level1", 1, {kLeft, kForward, kRight, kBack}, {0, 0, 0, 0}},
                      CycleCase{"Level2", 2, {kLeft, kForward, kRight, kBack}, {0, 0, 0, 0}},
                      CycleCase{"Level3", 3, {kLeft, kBack, kRight, kForward}, {0, 0, 0, 0}},
                      CycleCase{"Level4", 4, {kLeft, kForward, kRight, kBack}, {0, 0, 4, 0}},
                      CycleCase{"Level5", 5, {kForward, kBack, kLeft, kRight}, {0, 0, 0, 0}},
                      CycleCase{"Level6", 6, {kLeft, kForward, kRight, kBack}, {4, 0, 4, 0}},
                      CycleCase{"Level7", 7, {kForward, kBack, kForward, kRight}, {0, 0, 0, 0}},
                      CycleCase{"AnyOther", 12, {kLeft, kForward, kRight, kBack}, {0, 0, 0, 0}}),
    [](const auto& test) { return test.param.name; });

TEST(DiamondLayoutTest, EveryLevelHasDiamondsOffItsCornersAndStepsToSpare) {
    for (int level = 1; level <= diamond_levels::kLevelCount; ++level) {
        const diamond_levels::LevelLayout l = diamond_levels::LayoutFor(level);
        EXPECT_GE(l.diamonds.size(), 4u) << level;
        // A path with n corners takes n - 1 taps: one at the start and one at each corner between
        // the ends. The budget must be larger than that, because using up the last step loses the
        // game. Five corners mean four taps, so at least five steps.
        EXPECT_GT(l.stepsLeft, static_cast<int>(l.corners.size()) - 1) << level;
        for (const Vector3& d : l.diamonds) {
            for (const Vector3& c : l.corners)
                EXPECT_GE(Vector3::Distance(d, c), 1) << level;
        }
    }
}

// --- in the scenes ------------------------------------------------------------------

class DiamondLevelsTest : public prototypes_test::PrototypeFixture {
  protected:
    // The launcher is shared by the whole program, and a test may have set one that refers to its
    // own local variables. It is removed here so that no later test calls into them.
    void TearDown() override {
        engine::UrlOpener::SetLauncher(nullptr);
        PrototypeFixture::TearDown();
    }

    // As the menu starts a level: recorded first, then loaded.
    void StartLevel(int level) {
        // The number is written before the scene loads so that it is already there when the
        // level's scripts start. The figure is looked up again after each load, since the one from
        // an earlier scene is no longer valid. A failed assertion in here leaves only this helper,
        // and the test itself goes on.
        PlayerPrefs::SetInt("CurrentGameLevel", level);
        Start("diamond-levels", diamond_levels::LevelScene(level));
        figure = Find<PlayerBehaviourScript>();
        ASSERT_NE(figure, nullptr);
    }
    ChangeSceneScript* Global() { return ChangeSceneScript::Instance(); }
    Vector3 At() { return figure->transform()->position(); }
    std::string Text(const std::string& path) {
        GameObject* o = world().Find(path);
        auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // A quick tap on the screen, as a finger would.
    void TapScreen() {
        // Press and release fall in separate frames, so the game sees the button held for one
        // frame.
        driver().MouseDown({270, 600});
        driver().Frame();
        driver().MouseUp({270, 600});
        driver().Frame();
    }
    std::vector<GameObject*> Diamonds() { return world().FindGameObjectsWithTag("Diamond"); }
    // Plays a level's path: a tap at the start and at every corner.
    void PlayThrough(int level) {
        const diamond_levels::LevelLayout layout = diamond_levels::LayoutFor(level);
        TapScreen();
        // The first corner is left out because the tap above has already been made there, and the
        // last because the run ends there without a turn. With five corners this loop taps at
        // corners 1, 2 and 3.
        for (size_t i = 1; i + 1 < layout.corners.size(); ++i) {
            const Vector3 corner = layout.corners[i];
            ASSERT_TRUE(driver().RunUntil(
                [&] {
                    // Corners are compared on the ground, so the figure's own height is taken out.
                    // The figure moves in frame-sized steps and seldom lands exactly on a corner,
                    // hence the tolerance of 0.06.
                    const Vector3 p = At();
                    return Vector3::Distance({p.x, 0, p.z}, corner) < 0.06f;
                },
                10))
                << "corner " << i;
            driver().Tap(KeyCode::Space);
        }
        // Over is reached by winning and by losing alike, so the caller has to check gameWon.
        ASSERT_TRUE(driver().RunUntil([&] { return figure->gameState == State::Over; }, 10));
    }

    // Set by StartLevel, or by the test itself when it opens a level through the menu. It points
    // into the current scene and goes stale with it.
    PlayerBehaviourScript* figure = nullptr;
};

TEST_F(DiamondLevelsTest, TheFigureWaitsForTheFirstTapThenRunsTheCycle) {
    StartLevel(7);
    EXPECT_EQ(figure->gameState, State::Loaded);
    const Vector3 start = At();
    driver().Seconds(0.5);
    EXPECT_EQ(At(), start) << "nothing moves before the first tap";
    // Level 7: forward, then right, then forward, then back.
    const Vector3 expected[] = {kForward, kRight, kForward, kBack};
    // The table for level 7 is forward, back, forward, right. The first tap uses its third entry,
    // then the cycle goes on and wraps round: entries 3, 4, 1 and 2 give forward, right, forward,
    // back.
    for (const Vector3& dir : expected) {
        driver().Tap(KeyCode::Space);
        const Vector3 from = At();
        driver().Seconds(0.2);
        // Normalising leaves only the direction, so the test does not depend on the level's speed.
        const Vector3 moved = (At() - from).normalized();
        EXPECT_NEAR(Vector3::Distance(moved, dir), 0, 1e-3f) << moved.x << ", " << moved.z;
    }
    EXPECT_EQ(figure->gameState, State::Playing);
}

TEST_F(DiamondLevelsTest, ATapTakesAStepAndTheLabelsFollow) {
    StartLevel(1);
    const int steps = figure->stepsLeft;
    // The label shows one bar for each step left, so three steps read "|||".
    EXPECT_EQ(Text("HUD/Play/Steps"), std::string(static_cast<size_t>(steps), '|'));
    EXPECT_EQ(Text("HUD/Play/Diamonds"), "0 / " + std::to_string(Diamonds().size()));
    EXPECT_EQ(Text("HUD/Play/Level"), "Level: 1");
    TapScreen();
    EXPECT_EQ(figure->stepsLeft, steps - 1);
    // The count may change after the label was written in the same frame, so one more frame runs
    // before the label is read.
    driver().Frame();
    EXPECT_EQ(Text("HUD/Play/Steps"), std::string(static_cast<size_t>(steps - 1), '|'));
}

TEST_F(DiamondLevelsTest, TheLastStepEndsTheGameAsLost) {
    StartLevel(1);
    // Kept in a local because stepsLeft goes down with each tap and would cut the loop short.
    const int steps = figure->stepsLeft;
    for (int i = 0; i < steps; ++i)
        driver().Tap(KeyCode::Space);
    // The tap that uses the last step ends the game at once, so that step can never serve as a
    // turn.
    EXPECT_EQ(figure->gameState, State::Over);
    EXPECT_FALSE(figure->gameWon);
    EXPECT_EQ(Text("HUD/GameOver/Result"), "You Lost");
    EXPECT_EQ(world().Find("HUD/Play"), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("Level1highScore", 0), 0) << "a lost game is not stored";
}

// The press that restarts the level also looks like a tap on the screen. If it reached the new
// scene, the figure would start running and lose a step before the player had done anything.
TEST_F(DiamondLevelsTest, TheClickOnAnEndScreenButtonIsNoTapInTheNextScene) {
    StartLevel(1);
    for (int steps = figure->stepsLeft; steps > 0; --steps)
        driver().Tap(KeyCode::Space);
    ASSERT_EQ(figure->gameState, State::Over);
    engine::Vector2 at;
    ASSERT_TRUE(driver().CentreOf("HUD/GameOver/Restart", &at));
    // Press and release come without a frame between them, and the three frames after that leave
    // time for the scene to load.
    driver().MouseDown(at);
    driver().MouseUp(at);
    driver().Frame(3);
    // The restart replaced the scene, so the old pointer must not be used any more.
    figure = Find<PlayerBehaviourScript>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->gameState, State::Loaded) << "the restarted level waits for its first tap";
    // A full budget shows that the click was not counted as a step either.
    EXPECT_EQ(figure->stepsLeft, diamond_levels::LayoutFor(1).stepsLeft);
}

TEST_F(DiamondLevelsTest, ANarrowPhoneSeesTheWholeFence) {
    StartLevel(1);
    // 405 by 900 is a width of 0.45 of the height, against 0.5625 for 540 by 960. A camera that
    // kept only its vertical view would cut off the sides. The frame that follows lets the camera
    // adjust.
    engine::Screen::SetSize(405, 900);
    driver().Frame();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The floor reaches under the fence; its near corners touch the sides
    // of the view, as on the window it is made for.
    const engine::Transform* floor = world().Find("Floor")->transform();
    const Vector3 c = floor->position();
    // The floor's scale is taken as its full size, so half of it leads from the centre to each
    // edge.
    const Vector3 half = floor->localScale() * 0.5f;
    for (Vector3 corner : {c + Vector3{-half.x, 0, -half.z}, c + Vector3{half.x, 0, -half.z},
                           c + Vector3{-half.x, 0, half.z}, c + Vector3{half.x, 0, half.z}}) {
        // Viewport coordinates run from 0 to 1 across the screen. Only x gets a small tolerance,
        // because the near corners are meant to lie right on the sides.
        const Vector3 v = camera->WorldToViewportPoint(corner);
        EXPECT_TRUE(v.x >= -0.01f && v.x <= 1.01f && v.y >= 0 && v.y <= 1)
            << "corner " << corner.x << ", " << corner.z << " at " << v.x << ", " << v.y;
    }
}

TEST_F(DiamondLevelsTest, TouchingATerminatorEndsTheGame) {
    StartLevel(1);
    driver().Tap(KeyCode::Space);  // runs right, into the fence
    driver().Tap(KeyCode::Space);  // back
    ASSERT_TRUE(driver().RunUntil([&] { return figure->gameState == State::Over; }, 5));
    EXPECT_FALSE(figure->gameWon);
    // The position tells which part of the fence was hit: the second tap must have turned the
    // figure before it reached the right side.
    EXPECT_LT(At().z, -2) << "stopped at the back fence";
}

// Handling of one contact must not hide the others of the same frame. If the terminator ended the
// game before the diamonds were counted, the player would lose points already reached.
TEST_F(DiamondLevelsTest, ADiamondAndATerminatorInOneFrameAreBothHandled) {
    StartLevel(1);
    GameObject* d1 = Diamonds()[0];
    GameObject* d2 = Diamonds()[1];
    const int available = figure->availableDiamonds;
    // Two diamonds and a terminator on the same spot ahead.
    const Vector3 spot{0.8f, 0.5f, 0};
    d1->transform()->SetPosition(spot);
    d2->transform()->SetPosition(spot);
    GameObject* block = world().Find("Terminator");
    // The block has the same x as the diamonds and stands a little to the side. The figure runs
    // right and so meets all three together; a block nearer the start would end the game before
    // the diamonds were touched.
    block->transform()->SetPosition(spot + Vector3{0, 0, 0.3f});
    block->transform()->SetLocalScale({0.5f, 1, 0.5f});
    driver().Tap(KeyCode::Space);
    ASSERT_TRUE(driver().RunUntil([&] { return figure->gameState == State::Over; }, 2));
    EXPECT_EQ(figure->takenDiamonds, 2) << "both diamonds of the frame count";
    EXPECT_TRUE(d1->GetComponent<diamond_levels::DiamondScript>()->WasTaken());
    EXPECT_TRUE(d2->GetComponent<diamond_levels::DiamondScript>()->WasTaken());
    // Diamonds are still left, so the game cannot have ended by collecting them all and the
    // terminator must be the cause.
    EXPECT_LT(figure->takenDiamonds, available);
    EXPECT_FALSE(figure->gameWon);
}

TEST_F(DiamondLevelsTest, ATakenDiamondDisappearsAndIsSwitchedOff) {
    StartLevel(1);
    GameObject* d = Diamonds()[0];
    auto* script = d->GetComponent<diamond_levels::DiamondScript>();
    auto& recorder = engine::AudioOutput::Of(world()).recorder();
    // Sounds from the start of the level are dropped, so the first name in the list belongs to the
    // diamond.
    recorder.ClearPlayed();
    driver().Tap(KeyCode::Space);
    // A single tap is enough, as this diamond is the first one met on the opening run to the
    // right.
    ASSERT_TRUE(driver().RunUntil([&] { return script->WasTaken(); }, 3));
    EXPECT_EQ(figure->takenDiamonds, 1);
    EXPECT_TRUE(script->anim->GetCurrentAnimatorStateInfo().IsName("Disappear"));
    EXPECT_EQ(recorder.PlayedNames().front(), "coin");
    // Taking and switching off are two stages: the diamond counts at once but stays active while
    // it disappears.
    ASSERT_TRUE(driver().RunUntil([&] { return !d->activeSelf(); }, 1));
    // The total stays at the number the level began with, although the taken diamond is now
    // switched off.
    EXPECT_EQ(Text("HUD/Play/Diamonds"), "1 / " + std::to_string(figure->availableDiamonds));
}

struct ScoreCase {
    const char* name;
    bool won;
    int steps, diamonds;
    int stored;  // the high score before
    bool reset;  // resetHighScore
    // What the store holds after the end. It can differ from the score on the screen when the
    // reset flag is set.
    int expectedStored;
    const char* highScoreText;
};

// DiamondLevelsTest already derives from the test base class, so only the parameter interface is
// added. TestWithParam would bring in that base a second time.
class ScoreTest : public DiamondLevelsTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreTest, TheEndStoresOnlyABeatenHighScoreOfAWonGame) {
    const ScoreCase& c = GetParam();
    // Stored before the level starts, as an earlier game would have left it.
    PlayerPrefs::SetInt("Level2highScore", c.stored);
    StartLevel(2);
    // The result is set by hand and endGame called directly, so each row tests the scoring without
    // playing the level.
    figure->stepsLeft = c.steps;
    figure->takenDiamonds = c.diamonds;
    figure->gameWon = c.won;
    figure->resetHighScore = c.reset;
    figure->endGame();
    EXPECT_EQ(Text("HUD/GameOver/Score"), "Score: " + std::to_string(c.steps * c.diamonds));
    EXPECT_EQ(Text("HUD/GameOver/Result"), c.won ? "You Won!" : "You Lost");
    EXPECT_EQ(Text("HUD/GameOver/HighScore"), c.highScoreText);
    EXPECT_EQ(PlayerPrefs::GetInt("Level2highScore", -1), c.expectedStored);
    figure->endGame();
    EXPECT_EQ(Global()->adsCounter, 2) << "one end per game";
}

// The score is steps left times diamonds taken, so 3 and 5 give 15. Only a larger score is new: 3
// times 3 against a stored 9 changes nothing. In the reset row 16 beats 9 and is shown as new, yet
// the store ends at 0.
INSTANTIATE_TEST_SUITE_P(
    Ends, ScoreTest,
    ::testing::Values(ScoreCase{"WonThreeStepsFiveDiamonds", true, 3, 5, 0, false, 15,
                                "High Score: 15 New!"},
                      ScoreCase{"LostIsNotStored", false, 3, 5, 0, false, 0, "High Score: 0"},
                      ScoreCase{"WonBelowTheHighScore", true, 1, 2, 9, false, 9, "High Score: 9"},
                      ScoreCase{"WonEqualToTheHighScore", true, 3, 3, 9, false, 9, "High Score: 9"},
                      ScoreCase{"ResetAfterTheEnd", true, 4, 4, 9, true, 0, "High Score: 16 New!"}),
    [](const auto& test) { return test.param.name; });

TEST_F(DiamondLevelsTest, TheEndOfAGameIsReportedToTheAnalytics) {
    StartLevel(3);
    figure->stepsLeft = 2;
    figure->takenDiamonds = 4;
    figure->gameWon = true;
    figure->endGame();
    const auto& events = engine::EngineAnalytics::Current().events();
    // An assertion, because the lines below read the first event and would run past the end of an
    // empty list.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "gameOver");
    // std::get throws if the value has another type, so these lines check the types of the
    // parameters as well as their values.
    EXPECT_EQ(std::get<int>(events[0].parameters.at("level")), 3);
    EXPECT_EQ(std::get<int>(events[0].parameters.at("score")), 8);
    EXPECT_EQ(std::get<bool>(events[0].parameters.at("win")), true);
}

TEST_F(DiamondLevelsTest, AfterTheEndTimeSlowsToItsMinimumAndStaysThere) {
    StartLevel(1);
    figure->endGame();
    std::vector<float> scales;
    for (int i = 0; i < 200; ++i) {
        driver().Frame();
        scales.push_back(engine::Time::timeScale());
    }
    EXPECT_LT(scales[0], 1);
    // Each scale may equal the one before but not exceed it; the 1e-6 allows for rounding.
    for (size_t i = 1; i < scales.size(); ++i)
        EXPECT_LE(scales[i], scales[i - 1] + 1e-6f);
    EXPECT_FLOAT_EQ(scales.back(), figure->slowdownMinimal);
    // The last value alone would not show a dip below the minimum that was corrected later, so the
    // whole run is checked.
    EXPECT_GE(*std::min_element(scales.begin(), scales.end()), figure->slowdownMinimal);
    ASSERT_TRUE(driver().Click("HUD/GameOver/Restart"));
    driver().Frame();
    // The time scale belongs to the program and not to a scene, so it would stay slow after the
    // load if nothing set it back.
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the restarted level runs at full speed";
    EXPECT_EQ(world().activeSceneName(), "Level1");
}

TEST_F(DiamondLevelsTest, EscapeInALevelGoesToTheMenuAndInTheMenuQuits) {
    StartLevel(2);
    figure->endGame();
    // Lets the slowdown take hold first; otherwise the check for full speed in the menu would
    // prove nothing.
    driver().Frame(20);
    driver().Tap(KeyCode::Escape);
    EXPECT_EQ(world().activeSceneName(), "MainMenu");
    // One press of Escape must not both leave the level and quit from the menu it leads to.
    EXPECT_FALSE(world().quitRequested());
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the menu and the next level run at full speed";
    driver().Tap(KeyCode::Escape);
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(DiamondLevelsTest, TheGameWideObjectStaysOneAcrossScenes) {
    StartLevel(1);
    ChangeSceneScript* first = Global();
    EXPECT_FALSE(driver().Click("HUD/GameOver/Menu")) << "the end screen is hidden";
    driver().Tap(KeyCode::Escape);
    driver().Frame(2);
    // The same pointer shows that the object survived the load and was not replaced by a new one.
    // The count below shows that the menu scene did not add a second.
    EXPECT_EQ(Global(), first);
    EXPECT_EQ(world().FindObjectsOfType<ChangeSceneScript>().size(), 1u);
}

struct LockCase {
    const char* name;
    int level;
    // High score of the level before the chosen one; it is not used for level 1.
    int previousHighScore;
    bool opens;
};

class LockTest : public DiamondLevelsTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockTest, ALevelOpensOnlyAfterTheOneBeforeIsWon) {
    const LockCase& c = GetParam();
    // Level 1 has no level before it, so there is no key to write.
    if (c.level > 1)
        PlayerPrefs::SetInt(diamond_levels::HighScoreKey(c.level - 1), c.previousHighScore);
    Start("diamond-levels");
    // The menu opens at level 1 here, so level 4 takes three clicks on Next.
    for (int i = 1; i < c.level; ++i)
        ASSERT_TRUE(driver().Click("Menu/Next"));
    EXPECT_EQ(Text("Menu/Level"), "Level: " + std::to_string(c.level));
    ASSERT_TRUE(driver().Click("Menu/Play"));
    driver().Frame();
    if (c.opens) {
        EXPECT_EQ(world().activeSceneName(), diamond_levels::LevelScene(c.level));
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentGameLevel", 0), c.level);
    } else {
        EXPECT_EQ(world().activeSceneName(), "MainMenu");
        EXPECT_EQ(Text("Menu/HighScore"), "Complete previous!");
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentGameLevel", 0), 0) << "nothing stored";
    }
}

// Any score above zero opens the next level: 1 is enough, while 0 and -3 keep it locked.
INSTANTIATE_TEST_SUITE_P(Levels, LockTest,
                         ::testing::Values(LockCase{"FirstIsAlwaysOpen", 1, 0, true},
                                           LockCase{"FourWithoutThree", 4, 0, false},
                                           LockCase{"FourAfterThree", 4, 12, true},
                                           LockCase{"TwoWithANegativeScore", 2, -3, false},
                                           LockCase{"SevenAfterSix", 7, 1, true}),
                         [](const auto& test) { return test.param.name; });

TEST_F(DiamondLevelsTest, TheMenuKeepsTheLevelWithinItsLimitAndClearsTheBlockedMessage) {
    Start("diamond-levels");
    ASSERT_TRUE(driver().Click("Menu/Prev"));
    EXPECT_EQ(Text("Menu/Level"), "Level: 1");
    // Nine clicks from level 1 would lead to 10, but the menu stops at 7.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(driver().Click("Menu/Next"));
    EXPECT_EQ(Text("Menu/Level"), "Level: 7");
    ASSERT_TRUE(driver().Click("Menu/Play"));
    EXPECT_EQ(Text("Menu/HighScore"), "Complete previous!");
    // Choosing another level puts that level's high score back in place of the message.
    ASSERT_TRUE(driver().Click("Menu/Prev"));
    EXPECT_EQ(Text("Menu/Level"), "Level: 6");
    EXPECT_EQ(Text("Menu/HighScore"), "High Score: 0");
}

TEST_F(DiamondLevelsTest, TheMusicSwitchIsSavedAndMutesTheLevel) {
    Start("diamond-levels");
    auto* toggle = world().Find("Menu/Music")->GetComponent<engine::ui::Toggle>();
    EXPECT_TRUE(toggle->isOn());
    ASSERT_TRUE(driver().Click("Menu/Music"));
    EXPECT_FALSE(toggle->isOn());
    // The default of -1 tells a saved 0 from a setting that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("GameMusic", -1), 0);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "setMusic(False), Saved"));
    ASSERT_TRUE(driver().Click("Menu/Play"));
    driver().Frame(2);
    auto* music = world().Find("Music")->GetComponent<engine::SoundSource>();
    EXPECT_TRUE(music->mute());
    // The music is muted, not stopped, so it keeps running silently.
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(DiamondLevelsTest, TheWebPageButtonOpensTheMakersPage) {
    std::vector<std::string> opened;
    // Takes the place of the system's browser, so the address is only recorded and no page opens.
    engine::UrlOpener::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Start("diamond-levels");
    ASSERT_TRUE(driver().Click("Menu/Site"));
    EXPECT_EQ(opened, (std::vector<std::string>{Global()->officialSite}));
}

TEST_F(DiamondLevelsTest, NextLevelRecordsTheLevelThroughTheSceneChange) {
    // This stored score is what enables the button. The game below ends without being won, so the
    // button follows the store and not the latest result.
    PlayerPrefs::SetInt("Level1highScore", 6);
    StartLevel(1);
    figure->endGame();
    auto* next = world().Find("HUD/GameOver/Next")->GetComponent<engine::ui::Button>();
    EXPECT_TRUE(next->interactable());
    ASSERT_TRUE(driver().Click("HUD/GameOver/Next"));
    driver().Frame();
    EXPECT_EQ(world().activeSceneName(), "Level2");
    // The scene, the surviving object and the store each hold the level, and all three must agree
    // after the change.
    EXPECT_EQ(Global()->currentLevel, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentGameLevel", 0), 2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(DiamondLevelsTest, TheNextLevelButtonIsOffUntilTheLevelIsWonAndOnTheLastLevel) {
    StartLevel(1);
    figure->endGame();
    EXPECT_FALSE(
        world().Find("HUD/GameOver/Next")->GetComponent<engine::ui::Button>()->interactable());
    PlayerPrefs::SetInt("Level7highScore", 5);
    // Level 7 counts as won here, but no level follows it, so the button must stay off. The rule
    // is called directly, with no need to load that level.
    Global()->currentLevel = 7;
    EXPECT_FALSE(diamond_levels::LevelBehaviours::enableNextLevelButton());
}

TEST_F(DiamondLevelsTest, ScreenshotOfTheMenu) {
    Start("diamond-levels");
    driver().Frame();
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 540, 960, testing_support::ReferenceImagePath("prototypes", "diamond-levels")));
}

// --- edge cases on a bare figure ----------------------------------------------------

class BareFigureTest : public testing_support::WorldFixture {
  protected:
    PlayerBehaviourScript* Figure(int steps, int diamonds) {
        // Made before the figure, so the game-wide object is there when the figure starts.
        Make("Global")->AddComponent<ChangeSceneScript>();
        for (int i = 0; i < diamonds; ++i) {
            GameObject* d = Make("Diamond");
            d->SetTag("Diamond");
            // From z = 10 onwards the diamonds are out of the figure's reach and count as
            // available without being touched.
            d->transform()->SetPosition({0, 0, 10.0f + i});
        }
        auto* f = Make("Figure")->AddComponent<PlayerBehaviourScript>();
        // Set before the first frame runs, so the figure's first update already works with this
        // budget.
        f->stepsLeft = steps;
        return f;
    }
};

// None out of none counts as all taken. Five steps times no diamonds gives a score of 0.
TEST_F(BareFigureTest, ALevelWithoutDiamondsIsWonOnTheFirstFrameWithNoScore) {
    PlayerBehaviourScript* f = Figure(5, 0);
    Frame();
    EXPECT_EQ(f->gameState, State::Over);
    EXPECT_TRUE(f->gameWon);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("highScore", -1), -1) << "a score of 0 beats nothing";
}

// Two diamonds are left here, so this cannot be mistaken for the win of an empty level.
TEST_F(BareFigureTest, NoStepsEndsTheGameOnTheFirstFrameAsLost) {
    PlayerBehaviourScript* f = Figure(0, 2);
    Frame();
    EXPECT_EQ(f->gameState, State::Over);
    EXPECT_FALSE(f->gameWon);
}

// --- a won level opens the next, also after a restart ---------------------------------

class DiamondRestartTest : public DiamondLevelsTest {
  protected:
    // The base set-up comes first, so the file store is the one in use when the test begins.
    void SetUp() override {
        DiamondLevelsTest::SetUp();
        UseFileStore();
    }
    void TearDown() override {
        DiamondLevelsTest::TearDown();
        // PlayerPrefs holds only a plain pointer, so it has to let go of the store before the
        // store is destroyed. The base tear-down runs earlier, while the store still exists.
        engine::PlayerPrefs::Use(nullptr);
        fileStore_.reset();
    }
    void UseFileStore() {
        // The path is the same on each call, so a new store finds what the one before it saved.
        // This fixture owns the store; PlayerPrefs merely uses it.
        fileStore_ = std::make_unique<engine::SettingsStore>(
            std::make_unique<engine::FileSettingsBackend>(folder_.Path() / "settings.txt"));
        engine::PlayerPrefs::Use(fileStore_.get());
    }
    // As a new run of the program: a fresh world over the same data folder.
    void Restart() {
        // The order matters: the driver goes before its world, and the world before the store its
        // scripts may use. The old store is gone before a new one opens the same file, so the
        // values can only come from disk. Afterwards figure points into the destroyed world and
        // must not be used.
        driver_.reset();
        world_.reset();
        engine::Input::Reset();
        engine::PlayerPrefs::Use(nullptr);
        fileStore_.reset();
        UseFileStore();
        world_ = std::make_unique<engine::World>();
    }

    // Declared before the store and therefore destroyed after it, so the folder lasts as long as
    // anything may write to it.
    testing_support::TempFolder folder_;
    std::unique_ptr<engine::SettingsStore> fileStore_;
};

TEST_F(DiamondRestartTest, AWonLevelOpensTheNextOneAlsoAfterARestart) {
    Start("diamond-levels");
    ASSERT_TRUE(driver().Click("Menu/Next"));
    ASSERT_TRUE(driver().Click("Menu/Play"));
    EXPECT_EQ(world().activeSceneName(), "MainMenu") << "level 2 is locked";
    ASSERT_TRUE(driver().Click("Menu/Prev"));
    ASSERT_TRUE(driver().Click("Menu/Play"));
    driver().Frame();
    ASSERT_EQ(world().activeSceneName(), "Level1");
    // The level was opened through the menu and not by StartLevel, so the figure is looked up here
    // before PlayThrough needs it.
    figure = Find<PlayerBehaviourScript>();
    PlayThrough(1);
    EXPECT_TRUE(figure->gameWon);
    const diamond_levels::LevelLayout layout = diamond_levels::LayoutFor(1);
    // The path costs one tap less than it has corners, and a win means that all diamonds were
    // taken. With 8 steps, 5 corners and 4 diamonds, for example, 8 - 5 + 1 = 4 steps are left and
    // the score is 16.
    const int score = (layout.stepsLeft - static_cast<int>(layout.corners.size()) + 1) *
                      static_cast<int>(layout.diamonds.size());
    EXPECT_EQ(Text("HUD/GameOver/Score"), "Score: " + std::to_string(score));
    EXPECT_EQ(Text("HUD/GameOver/HighScore"), "High Score: " + std::to_string(score) + " New!");
    EXPECT_TRUE(
        world().Find("HUD/GameOver/Next")->GetComponent<engine::ui::Button>()->interactable());
    ASSERT_TRUE(driver().Click("HUD/GameOver/Menu"));
    driver().Frame();

    Restart();
    Start("diamond-levels");
    EXPECT_EQ(Text("Menu/Level"), "Level: 1");
    // The score was read back from the file, and without "New!", which belongs only to the end of
    // the game that set it.
    EXPECT_EQ(Text("Menu/HighScore"), "High Score: " + std::to_string(score));
    ASSERT_TRUE(driver().Click("Menu/Next"));
    ASSERT_TRUE(driver().Click("Menu/Play"));
    driver().Frame();
    // The same two clicks that met a locked level at the start now open it, on the strength of the
    // saved score alone.
    EXPECT_EQ(world().activeSceneName(), "Level2");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentGameLevel", 0), 2);
}

}  // namespace
