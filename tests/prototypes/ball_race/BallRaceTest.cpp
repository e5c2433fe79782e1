// The ball race in its scene with scripted presses, taps and tilt keys
// through the real physics: the title, the countdown, the race clock, the
// result, the follow camera's occlusion rays, the nudge and a race won.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/view3d/Camera.h"
#include "prototypes/PrototypeFixture.h"
#include "prototypes/ball_race/BallController.h"
#include "prototypes/ball_race/FinishUI.h"
#include "prototypes/ball_race/RaceTimer.h"
#include "prototypes/ball_race/StartUI.h"
#include "prototypes/ball_race/TargetController.h"
#include "prototypes/ball_race/ThirdPersonCamera.h"
#include "prototypes/ball_race/TitleSequence.h"
#include "support/ReferenceImage.h"

namespace {

using ball_race::BallController;
using ball_race::FinishUI;
using ball_race::RaceTimer;
using ball_race::ThirdPersonCamera;
using ball_race::TitleSequence;
using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

// --- the clock's text and the result's blink ----------------------------------------

struct TimeCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits. The
    // same holds for the other case tables here.
    const char* name;
    float seconds;
    const char* text;
};

class RaceTimeTest : public ::testing::TestWithParam<TimeCase> {};

// Hundredths are cut off, not rounded: 59.996 s gives 59.99, so the text does not jump to the next
// minute early. 61.5 s splits into 1 minute, 1 second and 50 hundredths.
TEST_P(RaceTimeTest, FormatsMinutesSecondsAndHundredths) {
    EXPECT_EQ(RaceTimer::GetFormattedTime(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, RaceTimeTest,
                         ::testing::Values(TimeCase{"Full", 90, "01:30.00"},
                                           TimeCase{"JustUnderAMinute", 59.996f, "00:59.99"},
                                           TimeCase{"Zero", 0, "00:00.00"},
                                           TimeCase{"OneMinuteOneAndAHalf", 61.5f, "01:01.50"},
                                           TimeCase{"AQuarter", 0.25f, "00:00.25"}),
                         [](const auto& test) { return test.param.name; });

struct BlinkCase {
    const char* name;
    // Time left, counting down from the 5 seconds given to Shown, so 5 is the start of the
    // blinking.
    float runTime;
    bool shown;
};

class BlinkTest : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(BlinkTest, TheResultShowsOnEvenHalfSeconds) {
    // An even result shows the text and an odd one hides it. With 4.7 left, 0.3 / 0.5 = 0.6 rounds
    // to 1: hidden. With 4.75 and 3.75 left the quotients are 0.5 and 2.5, which go to 0 and 2:
    // shown. Rounding halves up would give 1 and 3 and hide both.
    EXPECT_EQ(FinishUI::Shown(5, GetParam().runTime, 0.5f), GetParam().shown);
}

// (5 - runTime) / 0.5 rounded, halves to the even neighbour.
INSTANTIATE_TEST_SUITE_P(Times, BlinkTest,
                         ::testing::Values(BlinkCase{"Start", 5, true},
                                           BlinkCase{"QuarterInRoundsToZero", 4.75f, true},
                                           BlinkCase{"JustPastAQuarter", 4.7f, false},
                                           BlinkCase{"HalfASecond", 4.5f, false},
                                           BlinkCase{"ThreeQuartersRoundsToTwo", 4.25f, true},
                                           BlinkCase{"OneSecond", 4, true},
                                           BlinkCase{"OneAndAQuarterRoundsToTwo", 3.75f, true},
                                           BlinkCase{"NearTheEnd", 0.3f, false}),
                         [](const auto& test) { return test.param.name; });

struct TapCase {
    const char* name;
    float gap;
    bool nudges;
};

class DoubleTapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(DoubleTapTest, TwoTapEndsCloseTogetherNudge) {
    // The earlier tap ends at time 10, the later one a gap after it. As a float, 10 + 0.3 is about
    // 10.3000002, so the ExactlyTheWindow case lies a hair above the window.
    EXPECT_EQ(BallController::IsDoubleTap(10 + GetParam().gap, 10, 0.3f), GetParam().nudges);
}

INSTANTIATE_TEST_SUITE_P(Gaps, DoubleTapTest,
                         ::testing::Values(TapCase{"AQuarterSecond", 0.25f, true},
                                           TapCase{"ExactlyTheWindow", 0.3f, false},
                                           TapCase{"Longer", 0.5f, false}),
                         [](const auto& test) { return test.param.name; });

// --- the follow camera's rays ------------------------------------------------------------

// The ball at the origin, walls placed per case; rays to four points.
struct RayCase {
    const char* name;
    std::vector<std::pair<Vector3, Vector3>> walls;  // centre, size
    // How far from the ball the nearest hit lies, or -1 when nothing is hit before the four
    // points.
    float distance;
    // Points from the wall back towards the ball; zero when there is no hit.
    Vector3 normal;
};

class OcclusionTest : public testing_support::WorldFixture,
                      public ::testing::WithParamInterface<RayCase> {};

TEST_P(OcclusionTest, TheNearestHitOfTheFourRaysCounts) {
    GameObject* ball = Make("Ball");
    // The rays start inside this collider, yet the AllClear case expects no hit, so the followed
    // object itself must not count.
    ball->AddComponent<engine::SphereCollider>();
    for (const auto& [centre, size] : GetParam().walls) {
        GameObject* w = Make("Wall");
        w->transform()->SetPosition(centre);
        w->AddComponent<engine::BoxCollider>()->size = size;
    }
    auto* cam = Make("Camera")->AddComponent<ThirdPersonCamera>();
    // The camera refers to the ball by id, not by pointer.
    cam->FollowedObject = ball->id();
    Frame();
    // Four points 5 units out: +x, +z, -x, -z.
    const std::array<Vector3, 4> points{Vector3{5, 0, 0}, {0, 0, 5}, {-5, 0, 0}, {0, 0, -5}};
    const auto [distance, normal] = cam->GetMinimumCollisionDistanceFromTarget(points);
    EXPECT_NEAR(distance, GetParam().distance, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(normal, GetParam().normal), 0, 1e-3f)
        << normal.x << ", " << normal.y << ", " << normal.z;
}

// The expected distance is the wall's centre minus half its thickness: 3.5 - 0.5 = 3 for OneWall.
// In NearerLater the first ray finds 3 but the fourth finds 2.5 - 0.5 = 2, which wins. The wall of
// BeyondThePoint begins at 6.5, past the ray's end at 5.
INSTANTIATE_TEST_SUITE_P(
    Walls, OcclusionTest,
    ::testing::Values(
        RayCase{"AllClear", {}, -1, {}},
        RayCase{"OneWall", {{{3.5f, 0, 0}, {1, 2, 2}}}, 3, {-1, 0, 0}},
        // The nearer wall is hit by a later ray: it still counts, with its normal.
        RayCase{
            "NearerLater", {{{3.5f, 0, 0}, {1, 2, 2}}, {{0, 0, -2.5f}, {2, 2, 1}}}, 2, {0, 0, 1}},
        RayCase{
            "NearerFirst", {{{1.5f, 0, 0}, {1, 2, 2}}, {{0, 0, 3.5f}, {2, 2, 1}}}, 1, {-1, 0, 0}},
        RayCase{"BeyondThePoint", {{{7, 0, 0}, {1, 2, 2}}}, -1, {}}),
    [](const auto& test) { return test.param.name; });

TEST(CameraNearPlaneTest, TheFourCornersOfTheNearPlaneInOrder) {
    ThirdPersonCamera::CameraDesc d;
    // With the identity as view, the camera's axes are the world's, so the expected corners need
    // no rotation.
    d.view = engine::Matrix4x4::identity();
    d.nearClipPlane = 1;
    d.fieldOfView = 90;
    d.aspect = 2;
    d.position = {0, 0, 0};
    const auto p = ThirdPersonCamera::ExtractFrustrumNearPlanePoints(d);
    // The order is lower left, lower right, upper right, upper left, on the plane z = 1. With an
    // aspect of 2, x reaches twice as far as y.
    EXPECT_NEAR(Vector3::Distance(p[0], {-1, -0.5f, 1}), 0, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(p[1], {1, -0.5f, 1}), 0, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(p[2], {1, 0.5f, 1}), 0, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(p[3], {-1, 0.5f, 1}), 0, 1e-5f);
}

// --- in the scene -----------------------------------------------------------------------

class BallRaceTest : public prototypes_test::PrototypeFixture {
  protected:
    void SetUp() override {
        PrototypeFixture::SetUp();
        Start("ball-race");
        ball = world().FindWithTag("Player")->GetComponent<BallController>();
        title = engine::Camera::main()->GetComponent<TitleSequence>();
        // The true includes inactive objects, which is needed because the clock is looked up while
        // the title hides the game's part of the HUD.
        clock = world().FindObjectOfType<RaceTimer>(true);
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(title, nullptr);
        ASSERT_NE(clock, nullptr);
    }
    std::string Text(const std::string& path) {
        GameObject* o = world().Find(path);
        auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
        // A missing object, one without a text and one whose text is switched off all give "", so
        // an empty result means that nothing is shown.
        return t && t->enabled() ? t->text : "";
    }
    void Press() {
        // Press and release get a frame each, so a Press takes two frames. Tests that measure the
        // time between taps have to count them in.
        driver().MouseDown({270, 480});
        driver().Frame();
        driver().MouseUp({270, 480});
        driver().Frame();
    }
    // From the title to a running race.
    void StartRace() {
        Press();
        // The clock starts after the countdown, so this waits for it, for 5 seconds at most.
        ASSERT_TRUE(driver().RunUntil([&] { return clock->IsRunning; }, 5));
    }
    Vector3 BallAt() { return ball->transform()->position(); }

    BallController* ball = nullptr;
    TitleSequence* title = nullptr;
    RaceTimer* clock = nullptr;
};

TEST_F(BallRaceTest, TheTitleOrbitsWithTheClockStopped) {
    EXPECT_TRUE(title->titleShown());
    EXPECT_FALSE(ball->enabled());
    EXPECT_FALSE(clock->IsRunning);
    EXPECT_NE(world().Find("HUD/Intro"), nullptr);
    EXPECT_EQ(world().Find("HUD/GamePlay"), nullptr);
    GameObject* orbit = world().Find("IntroOrbit");
    // The camera hangs under the orbit object during the title and is moved by it; a press
    // detaches it.
    EXPECT_EQ(engine::Camera::main()->transform()->parent(), orbit->transform());
    const Vector3 before = orbit->transform()->position();
    driver().Seconds(2);
    const Vector3 after = orbit->transform()->position();
    // Height is left out so that only the turn about the vertical axis counts: 2 seconds at 3
    // degrees each make 6.
    const float turned = Vector3::Angle({before.x, 0, before.z}, {after.x, 0, after.z});
    EXPECT_NEAR(turned, 6, 0.2f) << "three degrees a second";
    EXPECT_FLOAT_EQ(clock->secondsRemaining, 90);
}

TEST_F(BallRaceTest, APressCountsDownAndHandsTheBallOver) {
    Press();
    EXPECT_FALSE(title->titleShown());
    EXPECT_EQ(engine::Camera::main()->transform()->parent(), nullptr);
    EXPECT_EQ(world().Find("HUD/Intro"), nullptr);
    EXPECT_NE(world().Find("HUD/GamePlay"), nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < 5 * 60; ++i) {
        const std::string t = Text("HUD/Countdown");
        // Notes a text only when it differs from the last one, so 300 frames shrink to the order
        // in which the texts appeared. A text that came back would show up as a further entry.
        if (shown.empty() || shown.back() != t) shown.push_back(t);
        if (t == "3" || t == "2" || t == "1") {
            EXPECT_FALSE(ball->enabled());
            EXPECT_FALSE(clock->IsRunning);
        }
        if (t == "FIND THE CHEETO") {
            EXPECT_TRUE(ball->enabled());
            EXPECT_TRUE(clock->IsRunning);
        }
        driver().Frame();
    }
    // The list begins with "3", so the countdown is already visible right after the press, and the
    // last "" shows that the text goes away again.
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "FIND THE CHEETO", ""}));
    EXPECT_TRUE(clock->IsRunning);
    EXPECT_LT(clock->secondsRemaining, 90);
}

TEST_F(BallRaceTest, AClickWithinOneFrameLeavesTheTitleToo) {
    // Both events arrive before the frame runs, so the button is up again by its end. The press
    // must still be noticed.
    driver().input().Push(engine::InputEvent::MouseDown({270, 480}));
    driver().input().Push(engine::InputEvent::MouseUp({270, 480}));
    driver().Frame();
    EXPECT_FALSE(title->titleShown());
}

TEST_F(BallRaceTest, APressDuringTheRaceDoesNotStartItAgain) {
    StartRace();
    driver().Seconds(2);
    const float left = clock->secondsRemaining;
    driver().MouseDown({270, 480});
    driver().Seconds(0.5);
    driver().MouseUp({270, 480});
    driver().Frame();
    EXPECT_TRUE(clock->IsRunning);
    // A restart would set the clock back; a smaller value shows that the same race went on while
    // the button was held.
    EXPECT_LT(clock->secondsRemaining, left);
    EXPECT_EQ(Text("HUD/Countdown"), "");
    EXPECT_TRUE(ball->enabled());
}

TEST_F(BallRaceTest, ADoubleTapNudgesTheBallAndTwoSlowTapsDoNot) {
    StartRace();
    driver().Seconds(2);
    // Counts the log lines of the whole test so far, so the numbers add up from one check to the
    // next.
    const auto nudges = [&] {
        int n = 0;
        for (const auto& line : log_->Lines())
            n += line.text == "Nudge" ? 1 : 0;
        return n;
    };
    // Tap ends 0.5 s apart: no nudge.
    Press();
    // The second Press needs two frames of its own until its release, so they are taken off the
    // pause: 28 + 2 = 30 frames, or 0.5 s.
    driver().Seconds(0.5 - 2.0 / 60);
    Press();
    EXPECT_EQ(nudges(), 0);
    // Puts the last tap well outside the window, so the next one starts a new pair.
    driver().Seconds(1);
    // Tap ends 0.25 s apart (15 frames): a nudge up into the air.
    const float y = BallAt().y;
    Press();
    // 13 frames plus the 2 of the Press.
    driver().Frame(13);
    Press();
    EXPECT_EQ(nudges(), 1);
    float highest = y;
    // Follows the ball for half a second and keeps its highest point, since it may be falling
    // again by the end.
    for (int i = 0; i < 30; ++i) {
        driver().Frame();
        highest = std::max(highest, BallAt().y);
    }
    EXPECT_GT(highest, y + 0.2f);
}

// Frames of 1/30 s hold two physics steps, frames of 1/120 s often none:
// a tap end counts once either way.
TEST_F(BallRaceTest, TapEndsCountOnceWhateverTheFrameLength) {
    StartRace();
    const auto nudges = [&] {
        int n = 0;
        for (const auto& line : log_->Lines())
            n += line.text == "Nudge" ? 1 : 0;
        return n;
    };
    // Steps the world directly to choose the frame length, with press and release in a frame each.
    const auto tap = [&](float frame) {
        driver().input().Push(engine::InputEvent::MouseDown({270, 480}));
        world().Step(frame);
        driver().input().Push(engine::InputEvent::MouseUp({270, 480}));
        world().Step(frame);
    };
    driver().Seconds(1);
    // Were the release counted in both physics steps of its frame, the two would lie within the
    // window and nudge the ball.
    tap(1.0f / 30);
    EXPECT_EQ(nudges(), 0) << "one tap in long frames is no double tap";
    driver().Seconds(1);
    // The two releases are 3 frames of 1/120 s apart, 0.025 s, well within the window. A release
    // may fall in a frame without a physics step, so it has to be kept until the next step.
    for (int i = 0; i < 2; ++i) {
        tap(1.0f / 120);
        world().Step(1.0f / 120);
    }
    EXPECT_EQ(nudges(), 1) << "both tap ends of short frames are seen";
}

TEST_F(BallRaceTest, RunningOutOfTimeShowsTimesUpAndTheTitleReturns) {
    StartRace();
    // Shortens the race to its last second.
    clock->secondsRemaining = 1;
    ASSERT_TRUE(driver().RunUntil([&] { return !clock->IsRunning; }, 2));
    // Exactly zero: the clock stops at the end and does not go negative, whatever the last frame's
    // length.
    EXPECT_EQ(clock->secondsRemaining, 0);
    // Gives the HUD a frame to pick up the stopped clock.
    driver().Frame();
    EXPECT_EQ(world().Find("HUD/GamePlay/Clock")->GetComponent<engine::ui::Text>()->text,
              "00:00.00");
    EXPECT_EQ(Text("HUD/Result"), "TIME'S UP");
    // The result is still up after 4.5 seconds; the title must then return within one more second.
    driver().Seconds(4.5);
    EXPECT_FALSE(title->titleShown());
    EXPECT_TRUE(ball->enabled()) << "the ball stays on during the result";
    ASSERT_TRUE(driver().RunUntil([&] { return title->titleShown(); }, 1));
    EXPECT_FALSE(ball->enabled());
    driver().Frame();
    EXPECT_EQ(Text("HUD/Result"), "") << "hidden once its time is up";
}

TEST_F(BallRaceTest, TiltingRollsTheBallToTheTargetAndFinishesTheRace) {
    auto* target = Find<ball_race::TargetController>();
    // A start position in a clear line ahead of the ball.
    GameObject* spot = world().CreateGameObject("Spot");
    spot->transform()->SetPosition({0, 1.2f, -15});
    // With a single start position the target has nowhere else to go, however ResetPosition picks
    // one.
    target->StartPositions = {spot->id()};
    target->ResetPosition();
    StartRace();
    const Vector3 start = BallAt();
    driver().KeyDown(KeyCode::UpArrow);
    // The key stays down until the clock stops, so the ball rolls on until it reaches the target.
    ASSERT_TRUE(driver().RunUntil([&] { return !clock->IsRunning; }, 10));
    driver().KeyUp(KeyCode::UpArrow);
    EXPECT_GT(BallAt().x, start.x + 10) << "rolled along the camera's view";
    // The race starts with 90 seconds, so it was won in less than 10.
    EXPECT_GT(clock->secondsRemaining, 80);
    driver().Frame();
    EXPECT_EQ(Text("HUD/Result"), "FINISH");
    const float stopped = clock->secondsRemaining;
    driver().Seconds(1);
    EXPECT_EQ(clock->secondsRemaining, stopped) << "the clock stopped";
    // The HUD shows whole units with the fraction cut off, and keeps following the ball after the
    // finish.
    EXPECT_EQ(Text("HUD/GamePlay/Distance"), std::to_string(static_cast<int>(Vector3::Distance(
                                                 BallAt(), target->transform()->position()))));
    ASSERT_TRUE(driver().RunUntil([&] { return title->titleShown(); }, 5));
}

TEST_F(BallRaceTest, TheFollowCameraStaysBehindTheBallAtItsDistance) {
    StartRace();
    auto* follow = engine::Camera::main()->GetComponent<ThirdPersonCamera>();
    EXPECT_TRUE(follow->enabled());
    driver().Frame();
    const Vector3 eye = engine::Camera::main()->transform()->position();
    const Vector3 at = BallAt();
    // The eye sits opposite to the ball's heading, raised by the sine of the pitch. dir2d.y is the
    // world's z, and the factor turns degrees into radians. The horizontal part is not shortened
    // by the cosine, so the expected position has to be built in the same way.
    const Vector3 o{-follow->dir2d.x, std::sin(follow->CameraPitchAngle * 0.017453292f),
                    -follow->dir2d.y};
    EXPECT_NEAR(Vector3::Distance(eye, at + o * follow->Distance), 0, 0.05f)
        << "nothing in the way: no pull-in and no offset";
    // The view looks at the ball.
    const Vector3 look = engine::Camera::main()->transform()->forward();
    // A dot product above 0.999 allows about 2.5 degrees between the view and the direction to the
    // ball.
    EXPECT_GT(Vector3::Dot(look, (at - eye).normalized()), 0.999f);
}

TEST_F(BallRaceTest, ScreenshotOfTheTitle) {
    // The camera turns by 1.5 degrees in this time, so the length of the wait is part of the
    // picture: changing it changes the reference.
    driver().Seconds(0.5);
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 540, 960, testing_support::ReferenceImagePath("prototypes", "ball-race")));
}

}  // namespace
