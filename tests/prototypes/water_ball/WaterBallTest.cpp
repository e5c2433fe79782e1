// The water-ball game through its scenes with scripted keys and the real
// physics: the splash, the singletons' loader, possession (catching,
// carrying, shooting, stealing), turbo, goals and the score, the win
// pause, the ball leaving the water, and reloads of the match.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/view3d/Camera.h"
#include "prototypes/PrototypeFixture.h"
#include "prototypes/water_ball/BallBehavior.h"
#include "prototypes/water_ball/GUIBehavior.h"
#include "prototypes/water_ball/GameStateManager.h"
#include "prototypes/water_ball/RespawnBehavior.h"
#include "prototypes/water_ball/Scoreboard.h"
#include "prototypes/water_ball/SwimmerBehavior.h"
#include "prototypes/water_ball/WaterBallScenes.h"
#include "support/ReferenceImage.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using water_ball::BallBehavior;
using water_ball::GameState;
using water_ball::GameStateManager;
using water_ball::GUIBehavior;
using water_ball::PlayerType;
using water_ball::RespawnType;
using water_ball::SwimmerBehavior;
using water_ball::SwimmerState;

// Fixture for the tests that play in a scene. Its helpers look objects up on every call instead of
// storing them, so after a scene load they give the new objects, while a pointer a test kept from
// before may be dead. PutBall and Place set up a position by hand, and GiveBall builds possession
// on top of Place.
class WaterBallTest : public prototypes_test::PrototypeFixture {
  protected:
    // Goes straight to the match scene, past the splash and its key press.
    void StartMatch() { Start("water-ball", water_ball::kMatchScene); }

    // Gives null when no object has this name; Ball below has no such check and needs a scene with
    // a ball in it.
    SwimmerBehavior* Swimmer(const std::string& name) {
        GameObject* o = world().Find(name);
        return o ? o->GetComponent<SwimmerBehavior>() : nullptr;
    }
    BallBehavior* Ball() { return world().Find("Ball")->GetComponent<BallBehavior>(); }
    engine::Rigidbody* BallBody() { return Ball()->GetComponent<engine::Rigidbody>(); }
    GUIBehavior* Gui() { return Find<GUIBehavior>(); }
    Vector3 Pos(engine::Component* c) { return c->transform()->position(); }
    // A missing object or component gives a visible marker, so a failed comparison tells it apart
    // from a wrong text.
    std::string Text(const std::string& path) {
        GameObject* o = world().Find(path);
        auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Clears the velocity as well, or the ball would drift on from its new place with its old
    // speed.
    void PutBall(Vector3 at) {
        BallBody()->SetPosition(at);
        BallBody()->SetVelocity({});
    }
    // Moves a swimmer (and stops it).
    void Place(SwimmerBehavior* s, Vector3 at) {
        auto* body = s->GetComponent<engine::Rigidbody>();
        body->SetPosition(at);
        body->SetVelocity({});
    }
    // Gives the ball to a swimmer facing +x.
    void GiveBall(SwimmerBehavior* s, Vector3 at) {
        // Heading and rotation are set to agree: 90 degrees about y faces +x. Possession comes
        // from calling Pickup directly, with no touch needed.
        Place(s, at);
        s->heading = {1, 0, 0};
        s->transform()->SetEulerAngles({0, 90, 0});
        Ball()->Pickup(s);
        driver().Frame();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(Ball()->Holder(), s);
    }
    std::vector<std::string> Played() {
        return engine::AudioOutput::Of(world()).recorder().PlayedNames();
    }
};

// --- splash and loader ------------------------------------------------------------------

TEST_F(WaterBallTest, TheSplashBlinksItsTextAndAShootKeyStartsTheMatch) {
    Start("water-ball");
    EXPECT_EQ(world().activeSceneName(), "Splash");
    EXPECT_NE(world().Find("Splash/PressShoot"), nullptr) << "flipped on before the first frame";
    // Find gives null for the text while it is hidden, which is how the blink is seen. The looks
    // at 0.8 s and 1.55 s fall after the first and the second flip.
    driver().Seconds(0.8);
    EXPECT_EQ(world().Find("Splash/PressShoot"), nullptr);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "showPlayText: False"));
    driver().Seconds(0.75);
    EXPECT_NE(world().Find("Splash/PressShoot"), nullptr);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "showPlayText: True"));
    driver().Tap(KeyCode::A);
    EXPECT_EQ(world().activeSceneName(), "Splash") << "a move key does not start";
    // U is one of the shoot keys; the A before it proves that not every key leaves the splash.
    driver().Tap(KeyCode::U);
    EXPECT_EQ(world().activeSceneName(), "master");
}

TEST_F(WaterBallTest, TheLoaderMakesTheSingletonsOnceAndTheyOutliveTheMatch) {
    StartMatch();
    using Base = water_ball::SingletonComponent<>;
    GameStateManager* manager = GameStateManager::singleton();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Base::Initializer::singletonCount(), 2);
    EXPECT_EQ(Base::GetSingleton<water_ball::Scoreboard>(), water_ball::Scoreboard::singleton());
    EXPECT_EQ(Base::GetSingleton("GameStateManager"), manager);
    EXPECT_EQ(Base::GetSingleton("Nothing"), nullptr);
    // The GUI is a component of the match but not one of the singletons, so the cast gives
    // nothing.
    EXPECT_EQ(Base::SingletonCast(Gui()), nullptr);
    // Points are given before the reload so that there is something to lose: a scoreboard made
    // anew would show 0 instead of 2.
    water_ball::Scoreboard::AddPoints(true, 2);
    world().LoadScene(water_ball::kMatchScene);
    driver().Frame(2);
    EXPECT_EQ(GameStateManager::singleton(), manager);
    EXPECT_EQ(water_ball::Scoreboard::singleton()->teamRedScore, 2);
    // The second load of the scene must not add a manager beside the surviving one.
    EXPECT_EQ(world().FindObjectsOfType<GameStateManager>().size(), 1u);
}

// Runs without the fixture, in a bare world that has no template to build the singletons from. The
// log capture is declared before the world, so it is already listening when the world is made and
// outlives it.
TEST(WaterBallLoaderTest, WithoutTheTemplateEverySingletonIsNothing) {
    engine::LogCapture log;
    engine::World world;
    EXPECT_EQ(GameStateManager::singleton(), nullptr);
    EXPECT_EQ(water_ball::Scoreboard::singleton(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Singletons\""));
    EXPECT_EQ(water_ball::SingletonComponent<>::Initializer::singletonCount(), 0);
    EXPECT_EQ(water_ball::GameStateManager::singleton(), nullptr) << "the loader ran once";
}

TEST_F(WaterBallTest, ASecondRegistrationWarnsTwiceAndTheNewerOneWins) {
    StartMatch();
    GameStateManager* first = GameStateManager::singleton();
    // A second manager beside the registered one. Handing it over replaces the first even though
    // it warns, so later calls to singleton() give the newcomer.
    auto* second = world().CreateGameObject("Another")->AddComponent<GameStateManager>();
    GameStateManager::SetSingletonFromLoad(second);
    EXPECT_TRUE(
        log_->Contains(engine::LogLevel::Warning, "Setting singleton, but already had one:"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, " --> Incoming"));
    EXPECT_EQ(GameStateManager::singleton(), second);
    EXPECT_NE(first, second);
}

TEST_F(WaterBallTest, AnEmptyAxisNameIsReportedAtStart) {
    StartMatch();
    auto* s = world().CreateGameObject("Nameless")->AddComponent<SwimmerBehavior>();
    s->TurboAxisName = "";
    // The names are checked as the component starts, so a frame has to run before the log is read.
    // None of the three reported names is assigned in this test, and each is reported on its own
    // line.
    driver().Frame();
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "Horizontal Axis Name is missing"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "Vertical Axis Name is missing"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "Shoot Axis Name is missing"));
}

// --- possession -----------------------------------------------------------------------

struct CatchCase {
    const char* name;
    SwimmerState state;
    // Whether the swimmer holds the ball after touching it in this state.
    bool picksUp;
};

class CatchTest : public WaterBallTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(CatchTest, ALooseBallIsCaughtByTouchUnlessRecoveringOrStunned) {
    StartMatch();
    SwimmerBehavior* red = Swimmer("Red1");
    Place(red, {-3, 0, 0});
    driver().Frame();
    if (GetParam().state == SwimmerState::Stunned) {
        red->BeStunned();
    } else {
        red->SetState(GetParam().state);
    }
    // The ball is laid 0.9 from the swimmer's centre, within touching range.
    PutBall({-3, 0, 0.9f});
    driver().Frame(3);
    EXPECT_EQ(Ball()->Holder() == red, GetParam().picksUp);
    // Expected in every row, the refusing ones too: it shows that the state kept the ball loose,
    // not the distance.
    EXPECT_TRUE(red->IsTouchingBall());
    // What follows describes a holder, so the refusing rows end here.
    if (!GetParam().picksUp) return;
    EXPECT_TRUE(Ball()->IsHeldByPlayer());
    EXPECT_EQ(red->gameObject()->layer(), water_ball::kHoldingLayer);
    EXPECT_EQ(red->CurrentSpeed, red->HoldingSpeed);
    EXPECT_EQ(red->state, SwimmerState::Neutral);
    EXPECT_EQ(SwimmerBehavior::LastPossession(), PlayerType::PlayerOne);
    EXPECT_EQ(red->GetComponent<engine::CapsuleCollider>()->radius, 1);
}

INSTANTIATE_TEST_SUITE_P(
    States, CatchTest,
    ::testing::Values(CatchCase{"Neutral", SwimmerState::Neutral, true},
                      CatchCase{"ShootRecovery", SwimmerState::ShootRecovery, false},
                      CatchCase{"BigCatching", SwimmerState::BigCatching, true},
                      CatchCase{"Stunned", SwimmerState::Stunned, false}),
    [](const auto& test) { return test.param.name; });

// One swimmer of each team is taken out of Neutral first, so the loop shows that a pickup resets
// the opponents as well as the holder's team-mate.
TEST_F(WaterBallTest, APickupResetsEverySwimmer) {
    StartMatch();
    Swimmer("Blue1")->BeStunned();
    Swimmer("Red2")->SetState(SwimmerState::BigCatching);
    GiveBall(Swimmer("Red1"), {-3, 0, 0});
    for (SwimmerBehavior* s : SwimmerBehavior::allSwimmers())
        EXPECT_EQ(s->state, SwimmerState::Neutral) << s->gameObject()->name();
}

struct StrengthCase {
    const char* name;
    float seconds;
    float strength;
};

class StrengthTest : public ::testing::TestWithParam<StrengthCase> {};

// Needs no world: the strength depends only on the seconds held and the swimmer's own default
// values.
TEST_P(StrengthTest, HoldingTheShootLongerShootsHarder) {
    SwimmerBehavior s;
    EXPECT_FLOAT_EQ(s.ShotStrength(GetParam().seconds), GetParam().strength);
}

// The rows start at 2300 and gain 1150 for a second held: 3450 after one, 4600 after two. There it
// stops, so 3.5 s gives 4600 and not 6325.
INSTANTIATE_TEST_SUITE_P(Holds, StrengthTest,
                         ::testing::Values(StrengthCase{"Tap", 0, 2300},
                                           StrengthCase{"OneSecond", 1, 3450},
                                           StrengthCase{"TwoSeconds", 2, 4600},
                                           StrengthCase{"Longer", 3.5f, 4600}),
                         [](const auto& test) { return test.param.name; });

TEST_F(WaterBallTest, AShotReleasesTheBallAlongTheHeading) {
    StartMatch();
    SwimmerBehavior* red = Swimmer("Red1");
    GiveBall(red, {-4, 0, 0});
    driver().KeyDown(KeyCode::Q);
    // One second of holding gives the 3450 that the speed is checked against below.
    driver().Seconds(1);
    driver().KeyUp(KeyCode::Q);
    driver().Frame();
    EXPECT_FALSE(Ball()->IsHeldByPlayer());
    EXPECT_EQ(red->state, SwimmerState::ShootRecovery);
    // The shot also readies the team-mate: Red2 goes into catching at once, while the shooter has
    // to recover first.
    EXPECT_EQ(Swimmer("Red2")->state, SwimmerState::BigCatching);
    EXPECT_EQ(red->gameObject()->layer(), water_ball::kNotHoldingLayer);
    // One more frame, so that the shot has become a velocity on the body before it is read.
    driver().Frame();
    const Vector3 v = BallBody()->velocity();
    EXPECT_NEAR(v.magnitude(), 3450 * BallBehavior::kShotToSpeed, 1.0f);
    // The x part makes up over 99 percent of the speed, which allows about 8 degrees off the +x
    // heading.
    EXPECT_GT(v.x, 0.99f * v.magnitude());
    // Recovering, then catching, then neutral again.
    driver().Seconds(0.55);
    EXPECT_EQ(red->state, SwimmerState::BigCatching);
    // Counted from the check before it: by then the catching that follows the recovery has run out
    // too.
    driver().Seconds(2.05);
    EXPECT_EQ(red->state, SwimmerState::Neutral);
}

TEST_F(WaterBallTest, ASwimmerTouchingAHeldBallShootsItAway) {
    StartMatch();
    SwimmerBehavior* red = Swimmer("Red1");
    SwimmerBehavior* blue = Swimmer("Blue1");
    GiveBall(red, {0, 0, 0});
    Place(blue, {2.5f, 0, 0.5f});
    // Blue heads along +z while red faces +x, so the direction of the ball later tells whose
    // heading the shot took.
    blue->heading = {0, 0, 1};
    driver().Frame(2);
    // The steal depends on this contact, so the test stops here if the placing above did not bring
    // it about.
    ASSERT_TRUE(blue->IsTouchingBall());
    EXPECT_EQ(Ball()->Holder(), red) << "a held ball is not caught";
    // Blue's shoot key. It releases the ball from red and shoots it in one go, which is why both
    // swimmers end up recovering and blue's team-mate catching.
    driver().Tap(KeyCode::U);
    EXPECT_FALSE(Ball()->IsHeldByPlayer());
    EXPECT_EQ(red->state, SwimmerState::ShootRecovery) << "the holder let go";
    EXPECT_EQ(blue->state, SwimmerState::ShootRecovery);
    EXPECT_EQ(Swimmer("Blue2")->state, SwimmerState::BigCatching);
    EXPECT_GT(BallBody()->velocity().z, 5) << "along the stealer's heading";
}

TEST_F(WaterBallTest, HoldingShootWithoutTheBallLungesOnlyWhenLungingIsOn) {
    StartMatch();
    SwimmerBehavior* red = Swimmer("Red1");
    SwimmerBehavior* blue = Swimmer("Blue1");
    driver().KeyDown(KeyCode::Q);
    driver().Frame(3);
    EXPECT_EQ(red->state, SwimmerState::Neutral) << "nothing switches lunging on";
    // The key is let go and a frame is run before lunging is switched on, so the next KeyDown
    // counts as a new press.
    driver().KeyUp(KeyCode::Q);
    driver().Frame();
    // A static switch, not a setting of one swimmer; it has to be on before the key goes down
    // again.
    SwimmerBehavior::SetLungingEnabled(true);
    driver().KeyDown(KeyCode::Q);
    driver().Frame(2);
    EXPECT_EQ(red->state, SwimmerState::Lunging);
    // Puts blue 0.8 from the lunging red, close enough for the lunge to hit it.
    Place(blue, Pos(red) + Vector3{0.8f, 0, 0});
    driver().Frame(3);
    EXPECT_EQ(blue->state, SwimmerState::Stunned);
    driver().KeyUp(KeyCode::Q);
    // The stun wears off by itself within this time; no pickup or goal has reset blue.
    driver().Seconds(2.1);
    EXPECT_EQ(blue->state, SwimmerState::Neutral);
}

// --- turbo -----------------------------------------------------------------------------

TEST_F(WaterBallTest, TurboRunsDryAHundredFramesAfterThePressAndRefillsSlowly) {
    StartMatch();
    SwimmerBehavior* red = Swimmer("Red1");
    ASSERT_EQ(red->TurboAmount(), 100);
    // The key stays down for the whole count. The press frame is free, then a frame costs one
    // unit: 99 frames take 100 to 1 and the next takes it to 0. Speed is still 1500 in the frame
    // that empties the tank and falls to BaseSpeed one frame later.
    driver().KeyDown(KeyCode::E);
    driver().Frame();
    EXPECT_EQ(red->CurrentSpeed, red->BaseSpeed + red->TurboSpeedIncrease);
    EXPECT_EQ(red->TurboAmount(), 100) << "the press frame takes nothing";
    driver().Frame(99);
    EXPECT_EQ(red->TurboAmount(), 1);
    EXPECT_EQ(red->CurrentSpeed, 1500);
    driver().Frame();
    EXPECT_EQ(red->TurboAmount(), 0);
    EXPECT_EQ(red->CurrentSpeed, 1500);
    driver().Frame();
    EXPECT_EQ(red->CurrentSpeed, red->BaseSpeed) << "dry on the next frame";
    // Keeps the key down on an empty tank, where a missing lower bound would take the amount to
    // about -30.
    driver().Frame(30);
    EXPECT_EQ(red->TurboAmount(), 0) << "never below empty";
    driver().KeyUp(KeyCode::E);
    driver().Frame();
    EXPECT_EQ(red->CurrentSpeed, red->BaseSpeed);
    // 55 idle frames at eleven a unit give 5. The release frame is run separately above, so it
    // does not blur the count.
    driver().Frame(11 * 5);
    EXPECT_EQ(red->TurboAmount(), 5) << "one unit every eleven idle frames";
}

// Values out of range are pulled to the nearer end, not refused: 150 becomes 100 and -3 becomes 0.
TEST(TurboTankTest, IsKeptWithinEmptyAndFull) {
    SwimmerBehavior s;
    s.SetTurboAmount(150);
    EXPECT_EQ(s.TurboAmount(), 100);
    s.SetTurboAmount(-3);
    EXPECT_EQ(s.TurboAmount(), 0);
    s.SetTurboAmount(42);
    EXPECT_EQ(s.TurboAmount(), 42);
}

// --- goals and the score -----------------------------------------------------------------

struct GoalCase {
    // Serves both as the name of the object to look up and as the name of the test case.
    const char* goal;
    bool redScores;
};

class GoalTest : public WaterBallTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalTest, TheBallInAGoalScoresForTheOtherTeam) {
    StartMatch();
    // Forgets what the start of the match played, so the list compared below can hold the horn
    // alone.
    engine::AudioOutput::Of(world()).recorder().ClearPlayed();
    // Gives the goal something to undo: the last check expects this swimmer back in Neutral.
    Swimmer("Blue2")->BeStunned();
    // The ball is put at the goal's own position, so the score comes from the ball being there and
    // no shot is needed.
    PutBall(world().Find(GetParam().goal)->transform()->position());
    driver().Frame(2);
    EXPECT_EQ(Gui()->redScore, GetParam().redScores ? 1 : 0);
    EXPECT_EQ(Gui()->blueScore, GetParam().redScores ? 0 : 1);
    EXPECT_EQ(Text("HUD/Score"), GetParam().redScores ? "Red 1 : 0 Blue" : "Red 0 : 1 Blue");
    EXPECT_EQ(Played(), std::vector<std::string>{"gamewin"}) << "the horn";
    EXPECT_TRUE(
        world().Find("PlayArea")->GetComponent<engine::Collider>()->bounds().Contains(Pos(Ball())));
    EXPECT_LT(std::fabs(Pos(Ball()).x), 8) << "back in the middle of the water";
    EXPECT_EQ(Swimmer("Blue2")->state, SwimmerState::Neutral);
}

// A goal is named after the side that defends it: the ball in RedGoal gives blue the point.
INSTANTIATE_TEST_SUITE_P(Goals, GoalTest,
                         ::testing::Values(GoalCase{"RedGoal", false}, GoalCase{"BlueGoal", true}),
                         [](const auto& test) { return std::string(test.param.goal); });

TEST_F(WaterBallTest, TheTenthGoalWinsAndAKeyAfterTheWinPauseStartsAgain) {
    StartMatch();
    GUIBehavior* gui = Gui();
    // The id is kept because the GUI object dies with the reload; IsAlive can be asked about an id
    // without touching the dead object.
    const engine::ObjectId scoreObject = gui->gameObject()->id();
    // Nine is written straight into the field, so a single point (false means blue) makes the
    // tenth and ends the match.
    gui->blueScore = 9;
    gui->AddPointToScore(false);
    EXPECT_EQ(GameStateManager::singleton()->State, GameState::WinScreen);
    EXPECT_EQ(gui->WinScreenMessage, "Blue Team Wins");
    driver().Frame();
    EXPECT_EQ(Text("HUD/Message"), "Blue Team Wins");
    // Swimmers stand still on the win screen.
    SwimmerBehavior* red = Swimmer("Red1");
    // Turbo serves as the sign that swimmers ignore keys: a second of E would have drained it
    // during play.
    const int turbo = red->TurboAmount();
    driver().KeyDown(KeyCode::E);
    driver().Seconds(1);
    EXPECT_EQ(red->TurboAmount(), turbo);
    driver().KeyUp(KeyCode::E);
    // About one second into the win screen, too early to restart. The scene is called master
    // before and after a restart, so the object's id decides whether it was loaded again.
    driver().Tap(KeyCode::Space);
    EXPECT_EQ(world().activeSceneName(), "master");
    EXPECT_TRUE(world().IsAlive(scoreObject)) << "a key within two seconds does nothing";
    // Brings the time on the win screen past two seconds; the old gui is still alive here and may
    // be read.
    driver().Seconds(1.1);
    EXPECT_GT(gui->WinScreenTimer, 2) << "on frame time, headless too";
    driver().Tap(KeyCode::Space);
    EXPECT_FALSE(world().IsAlive(scoreObject)) << "the match scene again";
    EXPECT_EQ(GameStateManager::singleton()->State, GameState::Play);
    // Looked up again through Gui(), because the gui pointer from the start belongs to the scene
    // that is gone.
    EXPECT_EQ(Gui()->blueScore, 0);
    EXPECT_EQ(Text("HUD/Score"), "Red 0 : 0 Blue");
}

// Both teams stand at nine, so only the point just given can decide which message appears.
TEST_F(WaterBallTest, RedReachingTenWinsForRed) {
    StartMatch();
    Gui()->redScore = 9;
    Gui()->blueScore = 9;
    Gui()->AddPointToScore(true);
    EXPECT_EQ(Gui()->WinScreenMessage, "Red Team Wins");
}

TEST_F(WaterBallTest, ABallLeavingTheWaterIsWhistledBackOnTheOtherHalf) {
    StartMatch();
    // Possession is set by hand, as no swimmer touches the ball; it decides the half the ball
    // returns to.
    SwimmerBehavior::SetLastPossession(PlayerType::PlayerOne);
    engine::AudioOutput::Of(world()).recorder().ClearPlayed();
    // Near the edge and moving outwards at 12, so the ball leaves the water on its own through the
    // physics.
    PutBall({0, 0, 7});
    BallBody()->SetVelocity({0, 0, 12});
    // Stops as soon as a sound is recorded, two seconds at most, so the ball is seen right after
    // its return and before anything moves it again.
    ASSERT_TRUE(driver().RunUntil([&] { return !Played().empty(); }, 2));
    EXPECT_EQ(Played(), std::vector<std::string>{"gamehint"}) << "the whistle";
    EXPECT_GE(Pos(Ball()).x, 0) << "after a red possession the ball comes back on the right";
    EXPECT_EQ(BallBody()->velocity(), Vector3{});
}

struct RespawnCase {
    const char* name;
    RespawnType type;
    // Both ends are inclusive, and the left and right halves share x = 0.
    float xMin, xMax;
};

class RespawnTest : public ::testing::TestWithParam<RespawnCase> {};

// The zone starts at (-7, -5) and is 14 by 10, so x runs from -7 to 7 and y from -5 to 5. The seed
// makes the 200 points the same in every run; only the x range differs between the types.
TEST_P(RespawnTest, PointsLieInTheirPartOfTheZone) {
    engine::Random::InitState(7);
    water_ball::RespawnBehavior r;
    r.RespawnZone = {-7, -5, 14, 10};
    for (int i = 0; i < 200; ++i) {
        const Vector2 p = r.Respawn(GetParam().type);
        EXPECT_GE(p.x, GetParam().xMin);
        EXPECT_LE(p.x, GetParam().xMax);
        EXPECT_GE(p.y, -5);
        EXPECT_LE(p.y, 5);
    }
    // Without an argument Respawn falls back on this field, so the same limits must hold.
    r.DefaultRespawnType = GetParam().type;
    const Vector2 p = r.Respawn();
    EXPECT_GE(p.x, GetParam().xMin);
    EXPECT_LE(p.x, GetParam().xMax);
}

// Center has equal limits, which pins x to exactly 0.
INSTANTIATE_TEST_SUITE_P(
    Types, RespawnTest,
    ::testing::Values(RespawnCase{"Center", RespawnType::Center, 0, 0},
                      RespawnCase{"Randomize", RespawnType::Randomize, -7, 7},
                      RespawnCase{"LeftOnly", RespawnType::RandomizeLeftOnly, -7, 0},
                      RespawnCase{"RightOnly", RespawnType::RandomizeRightOnly, 0, 7}),
    [](const auto& test) { return test.param.name; });

// --- reloads -------------------------------------------------------------------------------

TEST_F(WaterBallTest, AReloadedMatchListsOnlyItsOwnSwimmers) {
    StartMatch();
    // The first start and three loads bring in four swimmers each; a list that kept the old ones
    // would hold 16 instead of 4.
    for (int i = 0; i < 3; ++i) {
        world().LoadScene(water_ball::kMatchScene);
        driver().Frame(2);
    }
    const auto swimmers = SwimmerBehavior::allSwimmers();
    ASSERT_EQ(swimmers.size(), 4u);
    // The object found by name has to be the listed one itself, which a leftover from an earlier
    // load with the same name would fail.
    for (SwimmerBehavior* s : swimmers)
        EXPECT_EQ(world().Find(s->gameObject()->name()), s->gameObject());
    // A pickup resets every listed swimmer: only live ones.
    GiveBall(Swimmer("Red2"), {-2, 0, -2});
    // The pickup has walked the list to reset states, so getting here also shows that no entry
    // points to a destroyed swimmer.
    EXPECT_EQ(Ball()->Holder(), Swimmer("Red2"));
}

// --- whole plays ---------------------------------------------------------------------------

TEST_F(WaterBallTest, RedSwimsToTheBallAndCarriesItIntoTheBlueGoal) {
    StartMatch();
    SwimmerBehavior* red = Swimmer("Red1");
    ASSERT_NEAR(Pos(Ball()).x, 0, 1e-3f);
    // Down towards the ball's line (the water carries the swimmer on a bit).
    driver().KeyDown(KeyCode::S);
    // The key is released a little before the ball's line at z = 0, and the swimmer glides on from
    // there. The limits on these waits make a stuck play fail instead of running for ever.
    ASSERT_TRUE(driver().RunUntil([&] { return Pos(red).z < 1.4f; }, 5));
    driver().KeyUp(KeyCode::S);
    // D stays down through the catch and the carry, so the same push takes the ball from the
    // middle into the goal.
    driver().KeyDown(KeyCode::D);
    ASSERT_TRUE(driver().RunUntil([&] { return Ball()->Holder() == red; }, 5));
    EXPECT_EQ(red->CurrentSpeed, red->HoldingSpeed);
    ASSERT_TRUE(driver().RunUntil([&] { return Gui()->redScore == 1; }, 10));
    driver().KeyUp(KeyCode::D);
    // Gives the HUD a frame to show the new score before its text is read.
    driver().Frame();
    EXPECT_EQ(Text("HUD/Score"), "Red 1 : 0 Blue");
    // The goal takes the ball from its holder, as it goes back into the water.
    EXPECT_FALSE(Ball()->IsHeldByPlayer());
    EXPECT_EQ(red->state, SwimmerState::Neutral);
}

TEST_F(WaterBallTest, AShotFromTheHalfLineFliesIntoTheGoal) {
    StartMatch();
    // On the +x side and facing +x, towards the blue goal, so a hit counts for red.
    GiveBall(Swimmer("Red1"), {4, 0, 0});
    driver().KeyDown(KeyCode::Q);
    // A hold between the one-second and two-second rows of the strength table, so not yet the
    // hardest shot.
    driver().Seconds(1.5);
    driver().KeyUp(KeyCode::Q);
    ASSERT_TRUE(driver().RunUntil([&] { return Gui()->redScore == 1; }, 3));
}

TEST_F(WaterBallTest, ScreenshotOfTheSplash) {
    Start("water-ball");
    // The text blinks, so the picture depends on the moment; the wait is fixed to match the
    // reference.
    driver().Seconds(0.2);
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 960, 600, testing_support::ReferenceImagePath("prototypes", "water-ball")));
}

TEST_F(WaterBallTest, ScreenshotOfTheMatch) {
    StartMatch();
    driver().Seconds(0.2);
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 960, 600, testing_support::ReferenceImagePath("prototypes", "water-ball-match")));
}

TEST_F(WaterBallTest, ANarrowPhoneSeesTheWholePool) {
    StartMatch();
    // Copied before the screen changes, because the camera is moved from here and has to return to
    // it at the end.
    const Vector3 designPosition = world().Find("Main Camera")->transform()->position();
    engine::Screen::SetSize(405, 900);
    // The camera follows the new screen size during a frame, so one has to run before it is
    // measured.
    driver().Frame();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Both distances are taken to the same point, so a larger one means that the camera has
    // stepped back to fit the pool's width into the narrow screen.
    EXPECT_GT(Vector3::Distance(camera->transform()->position(), {0, 0, -1}),
              Vector3::Distance(designPosition, {0, 0, -1}));
    // The corners of a pool 28 wide and 17 deep. Viewport coordinates run from 0 to 1 across the
    // screen, so a corner outside that range would be cut off.
    for (Vector3 corner : {Vector3{-14, 0, -8.5f}, Vector3{14, 0, -8.5f}, Vector3{-14, 0, 8.5f},
                           Vector3{14, 0, 8.5f}}) {
        const Vector3 v = camera->WorldToViewportPoint(corner);
        EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1)
            << "corner " << corner.x << ", " << corner.z << " at " << v.x << ", " << v.y;
    }
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 405, 900,
        testing_support::ReferenceImagePath("prototypes", "water-ball-match-narrow")));
    // Back on the wide screen the camera returns to its place.
    engine::Screen::SetSize(960, 600);
    driver().Frame();
    EXPECT_LT(Vector3::Distance(camera->transform()->position(), designPosition), 1e-3f);
}

}  // namespace
