// The lane runner in its scene with scripted drags through the real input
// and physics: the swipe classifier, lanes and jumps, the power-ups, the
// magnet's pull, the floor's leap-frog and a run that collects coins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "prototypes/PrototypeFixture.h"
#include "prototypes/lane_runner/AnimationManager.h"
#include "prototypes/lane_runner/GameAttribute.h"
#include "prototypes/lane_runner/Item.h"
#include "prototypes/lane_runner/LaneRunnerScenes.h"
#include "prototypes/lane_runner/MagnetCollider.h"
#include "prototypes/lane_runner/PlayerController.h"
#include "support/ReferenceImage.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using lane_runner::AnimationManager;
using lane_runner::GameAttribute;
using lane_runner::InputDirection;
using lane_runner::PlayerController;
using lane_runner::Position;

// --- the swipe classifier ----------------------------------------------------

struct SwipeCase {
    const char* name;
    Vector2 drag;  // pixels, y up
    InputDirection expected;
};

class SwipeTest : public ::testing::TestWithParam<SwipeCase> {};

// Classify gets the whole drag and needs nothing from the scene, so these cases run without a
// world.
TEST_P(SwipeTest, ClassifiesTheDrag) {
    EXPECT_EQ(PlayerController::Classify(GetParam().drag), GetParam().expected);
}

// The length must exceed 20 pixels: {15, 15} counts although neither part reaches 20, because its
// length is 21.2. The angle from straight up then decides. 45 degrees is still Up and 135 is
// already Down, while between them the sign of x picks Right or Left. {25.98, 15} is 30 pixels
// long at 60 degrees, hence Right.
INSTANTIATE_TEST_SUITE_P(
    Drags, SwipeTest,
    ::testing::Values(SwipeCase{"Still", {0, 0}, InputDirection::Null},
                      SwipeCase{"Exactly20PixelsIsNoSwipe", {0, 20}, InputDirection::Null},
                      SwipeCase{"Exactly20PixelsSidewaysIsNoSwipe", {-20, 0}, InputDirection::Null},
                      SwipeCase{"TwentyOneUp", {0, 21}, InputDirection::Up},
                      SwipeCase{"FortyFiveFromUpIsUp", {15, 15}, InputDirection::Up},
                      SwipeCase{"FortyFiveFromUpLeftIsUp", {-15, 15}, InputDirection::Up},
                      SwipeCase{"SixtyFromUpIsRight", {25.980762f, 15}, InputDirection::Right},
                      SwipeCase{
                          "SixtyFromUpOnTheLeftIsLeft", {-25.980762f, 15}, InputDirection::Left},
                      SwipeCase{"Down", {2, -40}, InputDirection::Down},
                      SwipeCase{"HundredThirtyFiveFromUpIsDown", {15, -15}, InputDirection::Down},
                      SwipeCase{"Right", {80, -10}, InputDirection::Right},
                      SwipeCase{"Left", {-80, 10}, InputDirection::Left}),
    [](const auto& test) { return test.param.name; });

struct TimeCase {
    const char* name;
    float seconds;
    const char* text;
};

class TimeTextTest : public ::testing::TestWithParam<TimeCase> {};

// 9.3 shows "10" and 0.2 shows "1", so the label reaches "0" only when the time is used up. The
// negative case matters because rounding -0.01 up gives minus zero, which must not appear as "-0".
TEST_P(TimeTextTest, ShowsWholeSecondsRoundedUp) {
    EXPECT_EQ(PlayerController::GetTime(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Seconds, TimeTextTest,
                         ::testing::Values(TimeCase{"NinePointThree", 9.3f, "10"},
                                           TimeCase{"PointTwo", 0.2f, "1"},
                                           TimeCase{"Zero", 0, "0"},
                                           TimeCase{"Negative", -0.01f, "0"},
                                           TimeCase{"AlmostTen", 9.99f, "10"}),
                         [](const auto& test) { return test.param.name; });

// --- the runner in its scene --------------------------------------------------

class LaneRunnerTest : public prototypes_test::PrototypeFixture {
  protected:
    // The scene has to be started before instance() can return its runner. The assertion in SetUp
    // keeps the test body from running with a null runner.
    void SetUp() override {
        PrototypeFixture::SetUp();
        Start("lane-runner");
        runner = PlayerController::instance();
        ASSERT_NE(runner, nullptr);
    }

    GameObject* Runner() { return runner->gameObject(); }
    Vector3 At() { return Runner()->transform()->position(); }
    int Coins() { return GameAttribute::instance()->coin; }
    AnimationManager* Clips() { return AnimationManager::instance(); }
    std::string Label(const std::string& path) {
        GameObject* o = world().Find(path);
        auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "<none>";
    }

    // A drag over the window from its centre (window pixels, y down), the
    // finger lifted two frames later.
    void Swipe(Vector2 delta) {
        // The centre of the 540 by 960 window. The move gets a frame of its own while the button
        // is down, so the runner sees the drag before the release. A whole swipe takes three
        // frames.
        const Vector2 from{270, 480};
        driver().MouseDown(from);
        driver().Frame();
        driver().input().Push(engine::InputEvent::MouseMove(from + delta));
        driver().Frame();
        driver().MouseUp(from + delta);
        driver().Frame();
    }
    // Sixty pixels is three times what a swipe needs. Up is negative here because window y grows
    // downward, the reverse of what Classify expects.
    void SwipeLeft() { Swipe({-60, 0}); }
    void SwipeRight() { Swipe({60, 0}); }
    void SwipeUp() { Swipe({0, -60}); }
    void SwipeDown() { Swipe({0, 60}); }

    // Frames until the runner stands on the floor again.
    void Land() {
        // A failed assertion in a helper leaves only the helper: the test is marked as failed, but
        // its remaining lines still run.
        ASSERT_TRUE(
            driver().RunUntil([&] { return runner->characterController->isGrounded(); }, 3));
    }
    // The highest point of the runner over the next seconds.
    float Peak(double seconds) {
        // Starts from the present height and samples after each frame at 60 frames a second, so
        // 1.2 seconds means 72 samples. The true top can fall between two of them, which is why
        // tests compare against a range.
        float peak = At().y;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            driver().Frame();
            peak = std::max(peak, At().y);
        }
        return peak;
    }

    PlayerController* runner = nullptr;
};

TEST_F(LaneRunnerTest, StartsInTheMiddleLaneRunningForward) {
    EXPECT_EQ(runner->standPosition, Position::Middle);
    EXPECT_FLOAT_EQ(At().x, 0);
    const float z = At().z;
    driver().Seconds(1);
    // One second of running must cover about speed units, whatever speed the scene sets.
    EXPECT_NEAR(At().z - z, runner->speed, 0.2f);
    EXPECT_TRUE(runner->characterController->isGrounded());
    // The handler is a pointer to the member function that plays the current clip. Comparing it
    // shows which clip was chosen, and the next check shows that the clip is really playing.
    EXPECT_EQ(Clips()->animationHandler, &AnimationManager::PlayRun);
    EXPECT_TRUE(Clips()->animation->IsPlaying("Run"));
}

struct LaneCase {
    const char* name;
    std::vector<int> swipes;  // -1 left, +1 right
    Position lane;
    float x;
};

class LaneTest : public LaneRunnerTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(LaneTest, SwipesMoveBetweenTheThreeLanes) {
    for (int s : GetParam().swipes) {
        s < 0 ? SwipeLeft() : SwipeRight();
        // A lane is 1.7 units wide and the slide runs at 5 units a second, so a change takes 0.34
        // seconds. Waiting 0.6 lets it finish before the next swipe.
        driver().Seconds(0.6);
    }
    EXPECT_EQ(runner->standPosition, GetParam().lane);
    // One frame of sliding covers about 0.083 units, so this tolerance holds only if the runner is
    // set exactly onto the lane at the end. The sideways direction must then be zero, or it would
    // drift on.
    EXPECT_NEAR(At().x, GetParam().x, 1e-4f);
    EXPECT_EQ(runner->xDirection, Vector3{});
}

INSTANTIATE_TEST_SUITE_P(
    Lanes, LaneTest,
    ::testing::Values(LaneCase{"Right", {1}, Position::Right, 1.7f},
                      LaneCase{"Left", {-1}, Position::Left, -1.7f},
                      LaneCase{"LeftThenBack", {-1, 1}, Position::Middle, 0},
                      LaneCase{"TwoRightsFromTheLeftLane", {-1, 1, 1}, Position::Right, 1.7f},
                      LaneCase{"PastTheRightEdge", {1, 1, 1}, Position::Right, 1.7f},
                      LaneCase{"PastTheLeftEdge", {-1, -1}, Position::Left, -1.7f}),
    [](const auto& test) { return test.param.name; });

TEST_F(LaneRunnerTest, ALaneChangeSlidesAtFiveUnitsASecondAndPlaysTheTurn) {
    SwipeRight();
    // The new lane is recorded as soon as the swipe is read, while the runner is still on its way.
    // fromPosition keeps the lane it left.
    EXPECT_EQ(runner->standPosition, Position::Right);
    EXPECT_EQ(runner->fromPosition, Position::Middle);
    EXPECT_TRUE(runner->characterController->isGrounded());
    EXPECT_EQ(Clips()->animationHandler == &AnimationManager::PlayRun, false);
    EXPECT_EQ(Clips()->animationHandler == &AnimationManager::PlayJumpLoop, false);
    EXPECT_EQ(Clips()->animationHandler, &AnimationManager::PlayTurnRight);
    const float x = At().x;
    driver().Seconds(0.1);
    // 0.1 seconds at 5 units a second is 0.5 units. The tolerance is less than one frame's slide.
    EXPECT_NEAR(At().x - x, 0.5f, 0.06f);
    driver().Seconds(0.6);
    EXPECT_EQ(Clips()->animationHandler, &AnimationManager::PlayRun) << "back to running";
}

TEST_F(LaneRunnerTest, ASwipeTowardsTheEdgeFromAnEdgeLanePlaysNoTurn) {
    SwipeRight();
    // The first turn must be over, or its own handler would be mistaken for one started by the
    // second swipe.
    driver().Seconds(0.8);
    ASSERT_EQ(Clips()->animationHandler, &AnimationManager::PlayRun);
    SwipeRight();
    EXPECT_EQ(Clips()->animationHandler, &AnimationManager::PlayRun);
    EXPECT_FALSE(Clips()->animation->IsPlaying("TurnRight"));
    EXPECT_EQ(runner->xDirection, Vector3{});
}

TEST_F(LaneRunnerTest, OneLongDragIsOneSwipe) {
    const Vector2 from{270, 480};
    driver().MouseDown(from);
    driver().Frame();
    // The pointer moves 40 pixels each frame up to 240, with the button held throughout. Every
    // step alone is longer than the 20 pixels a swipe needs.
    for (int i = 1; i <= 6; ++i) {
        driver().input().Push(engine::InputEvent::MouseMove(from + Vector2{40.0f * i, 0}));
        driver().Frame();
    }
    driver().MouseUp(from + Vector2{240, 0});
    driver().Seconds(0.8);
    EXPECT_EQ(runner->standPosition, Position::Right);
    EXPECT_NEAR(At().x, 1.7f, 1e-4f);
    // A new press is needed for the next one.
    SwipeLeft();
    EXPECT_EQ(runner->standPosition, Position::Middle);
}

struct JumpCase {
    const char* name;
    bool canDoubleJump;
    int upSwipes;
    float minPeak, maxPeak;  // above the start
    bool secondJumpArmed;    // after the swipes
};

class JumpTest : public LaneRunnerTest, public ::testing::WithParamInterface<JumpCase> {};

// canDoubleJump is set before the first swipe because that swipe decides whether a second jump is
// armed. With it on, one swipe leaves doubleJump true and the second uses it up; with it off, it
// is never armed.
TEST_P(JumpTest, UpSwipesJumpOnceOrTwice) {
    runner->canDoubleJump = GetParam().canDoubleJump;
    // Peaks are measured from the resting height, which need not be zero.
    const float ground = At().y;
    for (int i = 0; i < GetParam().upSwipes; ++i)
        SwipeUp();
    EXPECT_EQ(runner->doubleJump, GetParam().secondJumpArmed);
    // The second jump tops out about 15.1 / 20 = 0.76 seconds after it starts and a single one
    // after 0.35, so 1.2 seconds cover either.
    const float peak = Peak(1.2) - ground;
    EXPECT_GT(peak, GetParam().minPeak);
    EXPECT_LT(peak, GetParam().maxPeak);
    Land();
}

// One jump rises 7^2 / (2 * 20) = 1.2 units; a second one three frames later
// adds 9.1 units per second to the 6 left: (6 + 9.1)^2 / 40 = 5.7.
INSTANTIATE_TEST_SUITE_P(
    Jumps, JumpTest,
    ::testing::Values(JumpCase{"OneJump", true, 1, 1.0f, 1.3f, true},
                      JumpCase{"DoubleJumpWithTheDefault", true, 2, 4.0f, 7.0f, false},
                      JumpCase{"NoSecondJumpWithoutTheShoe", false, 2, 1.0f, 1.3f, false},
                      JumpCase{"SingleWithoutTheShoe", false, 1, 1.0f, 1.3f, false}),
    [](const auto& test) { return test.param.name; });

TEST_F(LaneRunnerTest, TheDoubleJumpStartsAvailableBeforeAnyShoe) {
    // The start value matters because the end of a shoe sets the flag to false instead of
    // restoring it.
    EXPECT_TRUE(runner->canDoubleJump);
}

TEST_F(LaneRunnerTest, ADownSwipeRollsOnTheGroundAndDropsFastInTheAir) {
    SwipeDown();
    EXPECT_EQ(Clips()->animationHandler, &AnimationManager::PlayRoll);
    Land();
    SwipeUp();
    // Five frames after the swipe the runner is well off the floor but still rising. The height
    // sampled here is checked at the end to prove the drop began in the air.
    driver().Frame(5);
    const float rising = At().y;
    SwipeDown();
    EXPECT_LT(runner->moveDirection.y, -10) << "the fast drop";
    // An undisturbed jump lasts 2 * 7 / 20 = 0.7 seconds, and about half a second of it would
    // still be left here. Landing within 0.3 seconds therefore needs the fast drop.
    ASSERT_TRUE(driver().RunUntil([&] { return runner->characterController->isGrounded(); }, 0.3));
    EXPECT_GT(rising, 0.3f);
}

TEST_F(LaneRunnerTest, AfterTheShoeRunsOutThereIsNoDoubleJump) {
    ASSERT_TRUE(runner->canDoubleJump);
    runner->UseShoe();
    // The checks at 5 and 10.2 seconds show that the shoe is still working halfway and has ended
    // shortly after ten seconds.
    driver().Seconds(5);
    EXPECT_TRUE(runner->canDoubleJump);
    driver().Seconds(5.2);
    EXPECT_FALSE(runner->canDoubleJump);
}

TEST_F(LaneRunnerTest, ASecondStarRestartsItsTimeAndRestoresTheFirstSpeed) {
    const float before = runner->speed;
    runner->QuickMove();
    EXPECT_EQ(runner->speed, 20);
    driver().Seconds(2);
    runner->QuickMove();
    // The second star finds the speed already at 20. If it saved that value, the runner would keep
    // running at 20 after the star ended.
    EXPECT_EQ(runner->saveSpeed, before);
    // Four seconds after the first star its three seconds are over, so a speed of 20 can only come
    // from the restarted time. After another 1.2 seconds the second star has ended too.
    driver().Seconds(2);
    EXPECT_EQ(runner->speed, 20) << "three seconds from the second star";
    driver().Seconds(1.2);
    EXPECT_EQ(runner->speed, before);
    EXPECT_FALSE(runner->isQuickMoving);
}

TEST_F(LaneRunnerTest, WithTheMultiplierACoinCountsTwoAndTheLabelCountsDown) {
    runner->speed = 0;  // no coins on the way
    runner->Multiply();
    driver().Frame();
    EXPECT_EQ(Label("HUD/Status"), "10");
    GameAttribute::instance()->AddCoin(1);
    EXPECT_EQ(Coins(), 2);
    std::vector<std::string> shown;
    // Eleven seconds of frames outlast the ten of the multiplier. Only changes of the label are
    // stored, so the list shows each number once and in order, and a skipped or repeated value
    // would fail.
    for (int i = 0; i < 11 * 60; ++i) {
        driver().Frame();
        if (shown.empty() || shown.back() != Label("HUD/Status"))
            shown.push_back(Label("HUD/Status"));
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    // With the multiplier over, one coin adds one again: 2 + 1 = 3.
    GameAttribute::instance()->AddCoin(1);
    EXPECT_EQ(Coins(), 3);
}

TEST_F(LaneRunnerTest, TheFloorLeapFrogsOnlyPastThirtyTwoUnits) {
    GameObject* a = world().Find("FloorA");
    GameObject* b = world().Find("FloorB");
    const float az = a->transform()->position().z;
    // Stops just short of the limit to check that the floor has not moved yet. The next wait is
    // short, so the move has to follow soon after the runner passes 32 units.
    ASSERT_TRUE(driver().RunUntil([&] { return At().z > az + 31.8f; }, 10));
    EXPECT_EQ(a->transform()->position().z, az);
    ASSERT_TRUE(driver().RunUntil([&] { return a->transform()->position().z != az; }, 0.2));
    EXPECT_GT(At().z, az + 32);
    // The rear piece lands 100 units beyond the other one, so the runner keeps floor ahead of it.
    EXPECT_EQ(a->transform()->position().z, b->transform()->position().z + 100);
    EXPECT_TRUE(runner->characterController->isGrounded()) << "the runner stays on the floor";
}

TEST_F(LaneRunnerTest, PickupsStartTheirPowerUps) {
    struct {
        const char* name;
        // Each test reads the state its own power-up changes. Find returns null while the magnet
        // zone is inactive, so a non-null result means the magnet is on.
        std::function<bool()> running;
    } kinds[] = {
        {"Star", [&] { return runner->isQuickMoving; }},
        {"Magnet", [&] { return world().Find("Runner/MagnetZone") != nullptr; }},
        {"Multiply", [&] { return GameAttribute::instance()->multiply == 2; }},
        {"Shoe", [&] { return runner->shoeTimeLeft > 0; }},
    };
    for (const auto& kind : kinds) {
        GameObject* pickup = world().Find(kind.name);
        ASSERT_NE(pickup, nullptr) << kind.name;
        // The effect must be off beforehand, otherwise the wait below would succeed without the
        // pickup. Effects from earlier turns of the loop may still be running.
        EXPECT_FALSE(kind.running()) << kind.name;
        const engine::ObjectId id = pickup->id();
        // Placed 1.5 units ahead of the runner, which then runs into it within the second allowed.
        pickup->transform()->SetPosition(At() + Vector3{0, 0.8f, 1.5f});
        ASSERT_TRUE(driver().RunUntil(kind.running, 1)) << kind.name;
        // One more frame lets the removal take effect. The id is used because the pickup pointer
        // may no longer be valid.
        driver().Frame();
        EXPECT_FALSE(world().IsAlive(id)) << kind.name << " is taken";
    }
}

TEST_F(LaneRunnerTest, ARunCollectsTheCoinsInItsLanes) {
    // The first row lies in the middle lane, the next two blocks' rows in
    // the right lane and back in the middle.
    ASSERT_TRUE(driver().RunUntil([&] { return At().z > 22; }, 5));
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Label("HUD/Coins"), "5");
    SwipeRight();
    ASSERT_TRUE(driver().RunUntil([&] { return At().z > 46; }, 5));
    EXPECT_EQ(Coins(), 10);
    SwipeLeft();
    ASSERT_TRUE(driver().RunUntil([&] { return At().z > 70; }, 5));
    EXPECT_EQ(Coins(), 15);
    EXPECT_EQ(Label("HUD/Coins"), "15");
}

TEST_F(LaneRunnerTest, UnderTheMagnetEveryCoinGoneIsCountedOnce) {
    // Counts the coins left by tag, so one that vanishes for whatever reason is included in the
    // comparison below.
    const auto coinsLeft = [&] { return world().FindGameObjectsWithTag("Coin").size(); };
    const size_t before = coinsLeft();
    runner->UseMagnet();
    ASSERT_NE(world().Find("Runner/MagnetZone"), nullptr);
    driver().Seconds(9);
    const size_t taken = before - coinsLeft();
    // Running in the middle lane takes ten coins by now; the magnet pulls in
    // the right lane's and the raised ones too.
    EXPECT_GT(taken, 15u);
    // The total must match the coins gone: a higher one means a coin was counted twice, a lower
    // one that it vanished uncounted.
    EXPECT_EQ(Coins(), static_cast<int>(taken));
    // Sixteen seconds after the start the magnet's fifteen are over, and the zone can no longer be
    // found.
    driver().Seconds(7);
    EXPECT_EQ(world().Find("Runner/MagnetZone"), nullptr) << "off after fifteen seconds";
}

TEST_F(LaneRunnerTest, ScreenshotOfTheRun) {
    // Half a second of running comes first, so the picture shows the run under way and not the
    // starting pose.
    driver().Seconds(0.5);
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 540, 960, testing_support::ReferenceImagePath("prototypes", "lane-runner")));
}

// --- the magnet on its own ------------------------------------------------------

// A runner without a body of its own: only the magnet's pull can take the
// coin, which still counts, once.
class MagnetPullTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Make("Game")->AddComponent<GameAttribute>();
        GameObject* runner = Make("Runner");
        runner->SetTag("Player");
        player = runner->AddComponent<PlayerController>();
        // Without speed or gravity the runner stays at the origin, so it cannot meet the coin by
        // moving.
        player->speed = 0;
        player->gravity = 0;
        GameObject* zone = Make("Zone", runner);
        zone->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* field = zone->AddComponent<engine::SphereCollider>();
        field->isTrigger = true;
        // The coin at {2, 0, 2} is 2.83 units from the centre, well inside this radius.
        field->radius = 5;
        zone->AddComponent<lane_runner::MagnetCollider>();
        // The zone starts inactive and is linked to the player by id, so nothing pulls on the coin
        // until a test calls UseMagnet.
        zone->SetActive(false);
        player->MagnetCollider = zone->id();
        coin = Make("Coin");
        coin->SetTag("Coin");
        coin->transform()->SetPosition({2, 0, 2});
        auto* trigger = coin->AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        coin->AddComponent<lane_runner::Coin>();
        // A first frame with the magnet off lets the new components start before a test uses them.
        Frame();
    }

    PlayerController* player = nullptr;
    GameObject* coin = nullptr;
};

TEST_F(MagnetPullTest, ACoinPulledInBeforeItsOwnTouchIsCounted) {
    player->UseMagnet();
    // Taken before the coin is destroyed, since the wait ends when this id is no longer alive.
    const engine::ObjectId id = coin->id();
    ASSERT_TRUE(world().RunUntil([&] { return !world().IsAlive(id); }, 3));
    EXPECT_EQ(GameAttribute::instance()->coin, 1);
}

TEST_F(MagnetPullTest, ACoinTouchedAndPulledInTheSameFrameCountsOnce) {
    auto* item = coin->GetComponent<lane_runner::Coin>();
    // The three calls follow each other with no frame between them, as when a touch and the pull
    // arrive together. The coin must remember that it was taken, and the object must stay usable
    // until the last call.
    item->Collect();
    item->HitItem();
    item->Collect();
    EXPECT_EQ(GameAttribute::instance()->coin, 1);
}

}  // namespace
