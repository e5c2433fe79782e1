// The knight sample scenes: the joystick and the fighters' animation states
// as tables, the sound player, swords, skeletons, the missile and the
// spawner, and the level played through its on-screen controls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "prototypes/PrototypeFixture.h"
#include "prototypes/knight/AudioManager.h"
#include "prototypes/knight/Controls.h"
#include "prototypes/knight/Knight.h"
#include "prototypes/knight/Missile.h"
#include "prototypes/knight/Skeleton.h"
#include "prototypes/knight/VirtualJoystick.h"
#include "support/ReferenceImage.h"

namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using knight::KnightController;
using knight::SkeletonController;
using knight::VirtualJoystick;

// Base fixture for the knight scenes. Tests that need a still level call StartQuiet, which also
// fills knight_. Tests that need the spawner or mouse look running call Start themselves, and
// there knight_ stays null.
class KnightTest : public prototypes_test::PrototypeFixture {
  protected:
    // The level with no skeletons but those a test makes.
    void StartQuiet(const std::string& scene = "Level1") {
        Start("knight", scene);
        // The spawner goes off before the sweep below, so it cannot refill the level afterwards. A
        // scene without the object skips this step.
        if (engine::GameObject* spawner = driver().Find("RandomSkeleton"))
            spawner->GetComponent<knight::RandomSkeleton>()->SetEnabled(false);
        for (engine::GameObject* s : world().FindGameObjectsWithTag("Skeleton"))
            world().Destroy(s);
        // The pointer's moves to the buttons would turn the knight.
        if (auto* look = Find<knight::MouseLookKnight>()) look->SetEnabled(false);
        // One frame runs with the spawner and mouse look off and the skeletons destroyed, so a
        // test begins from a level that has already updated in that state.
        driver().Frame();
        knight_ = Find<KnightController>();
    }
    // Returns the controller before any frame has run with it. Tests that set its animator's bools
    // or call BeAttack on it run a frame first.
    SkeletonController* SkeletonAt(Vector3 at) {
        engine::GameObject* o = world().Instantiate("Knight/Skeleton");
        o->transform()->SetPosition(at);
        return o->GetComponent<SkeletonController>();
    }
    // These are clip names, not the names given to AudioManager: "DesertWind" is recorded as "bgm"
    // and "Slash" as "click".
    std::vector<std::string> Played() {
        return engine::AudioOutput::Of(world()).recorder().PlayedNames();
    }
    // True if the clip started at least once since the last ClearPlayed. It does not tell how
    // often, so tests that care compare the whole list.
    bool HasPlayed(const std::string& name) {
        for (const std::string& p : Played())
            if (p == name) return true;
        return false;
    }
    VirtualJoystick* Joystick() { return Find<VirtualJoystick>(); }
    bool BloodyScreenShown() {
        // Reads the image's enabled flag, not whether the object is active. The object must exist
        // in the loaded scene, because the result of Find is used unchecked.
        return driver().Find("HUD/BloodyScreen")->GetComponent<engine::ui::Image>()->enabled();
    }
    // The joystick's centre as a screen point (y upward).
    Vector2 StickCentre() {
        // DragTo takes screen points with y upward, while WindowPoint gives y downward, hence the
        // conversion. Tests that press the real mouse use the window point as it is.
        return engine::ui::RectTransformUtility::WindowToScreen(
            driver().WindowPoint(Joystick()->transform()));
    }
    // Half the joystick's side on the screen, in pixels.
    float StickHalfSide() {
        // The layout must run before the corners are read, since they depend on the canvas's
        // current size. Corners 0 and 2 are opposite, so their x values differ by the full width:
        // 100 and 340 would give a half side of 120.
        engine::ui::Canvas::LayoutRootCanvases(world());
        Vector2 corners[4];
        Joystick()->transform()->GetWorldCorners(corners);
        return (corners[2].x - corners[0].x) * 0.5f;
    }

    KnightController* knight_ = nullptr;
};

// --- the joystick ----------------------------------------------------------------------

struct StickCase {
    const char* name;
    Vector2 offset;  // from the centre, in halves of the stick's side
    // The expected input. The drag's upward part goes into z, and y is not compared.
    Vector3 vector;
    Vector2 knob;  // the knob's place, in the stick's sides
};

class JoystickTest : public KnightTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(JoystickTest, TheDragSetsAVectorOfLengthAtMostOne) {
    const StickCase& c = GetParam();
    StartQuiet();
    VirtualJoystick* stick = Joystick();
    // An offset of 1 reaches the stick's edge whatever size the canvas gives it, so the table
    // holds for any resolution.
    stick->DragTo(StickCentre() + c.offset * StickHalfSide());
    EXPECT_NEAR(stick->inputVector.x, c.vector.x, 1e-3f);
    EXPECT_NEAR(stick->inputVector.z, c.vector.z, 1e-3f);
    // The small excess over 1 allows for rounding when a diagonal is scaled back to length one.
    EXPECT_LE(stick->inputVector.magnitude(), 1.0001f);
    // The knob has to stay the stick's first child for this lookup. Dividing its place by the
    // stick's size gives the fractions used in the table.
    const Vector2 knob = stick->transform()->GetChild(0)->anchoredPosition();
    const Vector2 side = stick->transform()->size();
    EXPECT_NEAR(knob.x / side.x, c.knob.x, 1e-3f);
    EXPECT_NEAR(knob.y / side.y, c.knob.y, 1e-3f);
}

// Full deflection moves the knob a third of the side across but half of it upward. The corner drag
// {1, 1} is scaled to 0.7071 on each axis, which puts the knob at 0.7071 / 3 = 0.2357 and 0.7071 /
// 2 = 0.3536. A drag of -3 is cut to -1, so the knob stops at -1/3.
INSTANTIATE_TEST_SUITE_P(
    Drags, JoystickTest,
    ::testing::Values(StickCase{"Centre", {0, 0}, {0, 0, 0}, {0, 0}},
                      StickCase{"RightEdge", {1, 0}, {1, 0, 0}, {1 / 3.0f, 0}},
                      StickCase{"HalfwayUp", {0, 0.5f}, {0, 0, 0.5f}, {0, 0.25f}},
                      StickCase{"CornerIsLengthOne", {1, 1}, {0.7071f, 0, 0.7071f},
                                {0.2357f, 0.3536f}},
                      StickCase{"BeyondTheEdge", {-3, 0}, {-1, 0, 0}, {-1 / 3.0f, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

// Release must clear both the vector and the knob, because a leftover drag would mask the keyboard
// value that Horizontal falls back to.
TEST_F(KnightTest, AReleasedJoystickReadsTheKeyboard) {
    StartQuiet();
    VirtualJoystick* stick = Joystick();
    stick->DragTo(StickCentre() + Vector2{100, 0});
    stick->Release();
    EXPECT_EQ(stick->inputVector, (Vector3{0, 0, 0}));
    EXPECT_EQ(stick->transform()->GetChild(0)->anchoredPosition(), (Vector2{0, 0}));
    driver().KeyDown(KeyCode::D);
    // D is held for 20 frames and only more than half deflection is asked for, so the test does
    // not depend on the exact value the axis has reached.
    driver().Frame(20);
    EXPECT_GT(stick->Horizontal(), 0.5f);
    driver().KeyUp(KeyCode::D);
}

// --- animation states ------------------------------------------------------------------

struct StateCase {
    const char* name;
    std::vector<std::pair<const char*, bool>> sets;  // applied in order, a frame each
    const char* state;
};

class FighterStateTest : public KnightTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(FighterStateTest, TheBoolsLeadToTheStates) {
    const StateCase& c = GetParam();
    StartQuiet();
    SkeletonController* s = SkeletonAt({30, 0, 30});
    s->SetEnabled(false);  // only the table's bools change
    driver().Frame();
    engine::Animator* a = s->animator();
    for (const auto& [parameter, value] : c.sets) {
        a->SetBool(parameter, value);
        // Each bool gets its own frame so the state machine can take the transition. Set and
        // cleared within one frame, isAttacking might never leave Idle, and "AttackEnds" would
        // pass without testing anything.
        driver().Frame();
    }
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(c.state))
        << a->GetCurrentAnimatorStateInfo(0).name;
}

// The order of the bools matters. In "DamageInterruptsAnAttack" isAttacking is still set when
// isDamage arrives, so damage has to win. "DeadStaysDead" clears isDead and then asks for an
// attack, and neither may lead out of Dead.
INSTANTIATE_TEST_SUITE_P(
    States, FighterStateTest,
    ::testing::Values(StateCase{"StartsIdle", {}, "Idle"},
                      StateCase{"Walking", {{"isWalking", true}}, "Walk"},
                      StateCase{"Attacking", {{"isAttacking", true}}, "Attack"},
                      StateCase{"AttackEnds", {{"isAttacking", true}, {"isAttacking", false}},
                                "Idle"},
                      StateCase{"DamageInterruptsAnAttack",
                                {{"isAttacking", true}, {"isDamage", true}}, "Damage"},
                      StateCase{"DamageEnds", {{"isDamage", true}, {"isDamage", false}}, "Idle"},
                      StateCase{"DeadStaysDead",
                                {{"isDead", true}, {"isDead", false}, {"isAttacking", true}},
                                "Dead"}),
    [](const auto& test) { return std::string(test.param.name); });

// --- sounds --------------------------------------------------------------------------------

TEST_F(KnightTest, EachLevelStartsItsAmbientSoundAndOtherScenesNone) {
    Start("knight", "Level1");
    EXPECT_TRUE(HasPlayed("bgm"));
    // Clearing here means a "bgm" found later can only come from the Aircraft scene, not from the
    // level just left.
    engine::AudioOutput::Of(world()).recorder().ClearPlayed();
    world().LoadScene("Aircraft");
    driver().Frame(3);
    EXPECT_FALSE(HasPlayed("bgm"));
}

TEST_F(KnightTest, PlayDoesNotRestartAPlayingSoundAndPlayCountinuousDoes) {
    StartQuiet();
    auto* sounds = Find<knight::AudioManager>();
    auto& recorder = engine::AudioOutput::Of(world()).recorder();
    recorder.ClearPlayed();
    sounds->Play("DesertWind");  // already playing since the start
    // An unknown name must be ignored quietly. The empty list below covers this call and the one
    // before it.
    sounds->Play("NoSuchSound");
    EXPECT_TRUE(recorder.PlayedNames().empty());
    sounds->PlayCountinuous("DesertWind");
    // Comparing the whole list shows that the call started the clip exactly once.
    EXPECT_EQ(recorder.PlayedNames(), std::vector<std::string>{"bgm"});
}

TEST_F(KnightTest, ASkeletonAskingForItsSlashEveryFrameIsHeard) {
    StartQuiet();
    engine::AudioOutput::Of(world()).recorder().ClearPlayed();
    // 1.5 units is near enough for the skeleton to attack within the two seconds that follow. Its
    // slash is recorded as "refresh".
    SkeletonAt(knight_->transform()->position() + Vector3{0, 0, 1.5f});
    driver().Seconds(2);
    EXPECT_TRUE(HasPlayed("refresh"));
}

// --- fighting ----------------------------------------------------------------------------------

TEST_F(KnightTest, SkeletonSwordsTakeTenEach) {
    StartQuiet();
    // Five hits of 10 take the knight from 100 to 50, and the second five bring it to 0, where it
    // dies.
    for (int i = 0; i < 5; ++i)
        knight_->BeAttack(10);
    EXPECT_FLOAT_EQ(knight_->health, 50);
    EXPECT_TRUE(knight_->GetIsAllive());
    EXPECT_TRUE(BloodyScreenShown());
    // The red screen is still up right after the hits and must have gone by 2.1 seconds.
    driver().Seconds(2.1);
    EXPECT_FALSE(BloodyScreenShown());
    for (int i = 0; i < 5; ++i)
        knight_->BeAttack(10);
    EXPECT_FALSE(knight_->GetIsAllive());
    // Death is known at once from GetIsAllive, but the animator needs a few frames to arrive in
    // its Dead state.
    driver().Frame(3);
    EXPECT_TRUE(knight_->InState("Dead"));
    const Vector3 before = knight_->transform()->position();
    // Holding the walk key must not move a dead knight at all, so the positions are compared
    // exactly.
    driver().Hold(KeyCode::W, 0.5);
    EXPECT_EQ(knight_->transform()->position(), before);
}

TEST_F(KnightTest, ASkeletonDiesFromThreeSwordHitsNotTwoAndGoesFourSecondsLater) {
    StartQuiet();
    SkeletonController* s = SkeletonAt({30, 0, 30});
    driver().Frame();
    // 40 points of damage are survived and 60 are not.
    s->BeAttack(20);
    s->BeAttack(20);
    EXPECT_TRUE(s->GetIsAllive());
    s->BeAttack(20);
    EXPECT_FALSE(s->GetIsAllive());
    // The id is taken while the skeleton exists. Once it is destroyed the pointer must not be
    // used, but the id can still be asked about.
    const engine::ObjectId id = s->gameObject()->id();
    // Checking at 3.8 and again at 4.2 seconds brackets the four-second delay without depending on
    // the exact frame.
    driver().Seconds(3.8);
    EXPECT_TRUE(world().IsAlive(id));
    driver().Seconds(0.4);
    EXPECT_FALSE(world().IsAlive(id));
}

TEST_F(KnightTest, ASkeletonInItsDamageStateDoesNotAdvance) {
    StartQuiet();
    SkeletonController* s = SkeletonAt(knight_->transform()->position() + Vector3{0, 0, 6});
    driver().Frame(10);
    const Vector3 before = s->transform()->position();
    s->animator()->SetBool("isDamage", true);
    // Two frames let the Damage state begin before the position is sampled. A last step taken
    // after sampling would break the exact comparison below.
    driver().Frame(2);
    const Vector3 held = s->transform()->position();
    driver().Frame(30);
    EXPECT_EQ(s->transform()->position(), held);
    // After ExitAttack the skeleton must walk again. Comparing distances to the knight shows that
    // it comes nearer, not merely that it moves.
    s->ExitAttack();
    driver().Frame(30);
    EXPECT_LT((s->transform()->position() - knight_->transform()->position()).magnitude(),
              (before - knight_->transform()->position()).magnitude());
}

TEST_F(KnightTest, WithTheKnightDeadSkeletonsStandIdle) {
    StartQuiet();
    SkeletonController* s = SkeletonAt(knight_->transform()->position() + Vector3{0, 0, 6});
    // Ten hits of 10 use up the knight's 100 health. No frame runs between the last hit and the
    // sampled position, so even one further step would fail the test.
    for (int i = 0; i < 10; ++i)
        knight_->BeAttack(10);
    const Vector3 at = s->transform()->position();
    driver().Frame(30);
    EXPECT_EQ(s->transform()->position(), at);
    EXPECT_TRUE(s->animator()->GetBool("isIdle"));
}

TEST_F(KnightTest, SkeletonsWalkUpAndTheirSwordsHurtTheKnight) {
    StartQuiet();
    SkeletonAt(knight_->transform()->position() + Vector3{0, 0, 4});
    // The run stops at the first frame with lost health, or after 60 seconds. Exactly 90 then
    // means one hit of 10, with no second one landing in the same frame.
    ASSERT_TRUE(driver().RunUntil([&] { return knight_->health < 100; }, 60));
    EXPECT_FLOAT_EQ(knight_->health, 90);
}

TEST_F(KnightTest, TheAttackButtonSwingsTheSwordIntoASkeleton) {
    StartQuiet();
    SkeletonController* s = SkeletonAt(knight_->transform()->position() + Vector3{0, 0, 1.8f});
    s->SetEnabled(false);  // it stands still
    driver().Frame();
    ASSERT_TRUE(driver().Click("HUD/AttackBtn"));
    driver().Seconds(1);
    // The exact value also catches a swing that registers twice on the same skeleton.
    EXPECT_FLOAT_EQ(s->currenthealth, 30);
    EXPECT_TRUE(HasPlayed("click"));  // "Slash"
}

TEST_F(KnightTest, AMissileKillsTheSkeletonsItReachesAndIsGone) {
    StartQuiet();
    // Eight units away, far beyond the 1.8 used for the sword, so only the missile can account for
    // the kill.
    SkeletonController* s = SkeletonAt(knight_->transform()->position() + Vector3{0, 0, 8});
    s->SetEnabled(false);
    driver().Frame();
    ASSERT_TRUE(driver().Click("HUD/MissileBtn"));
    // The time covers the flight and the missile's own removal, since no MissileController may be
    // left afterwards.
    driver().Seconds(1.5);
    EXPECT_FALSE(s->GetIsAllive());
    EXPECT_TRUE(world().FindObjectsOfType<knight::MissileController>().empty());
    EXPECT_TRUE(HasPlayed("openbox"));
}

TEST_F(KnightTest, TheJoystickWalksTheKnightAndTheRunButtonSpeedsItUp) {
    StartQuiet();
    const Vector3 start = knight_->transform()->position();
    engine::GameObject* stick = driver().Find("HUD/Joystick");
    // Kept in window coordinates because the mouse calls take those; StickCentre would have y the
    // other way up.
    const Vector2 centre = driver().WindowPoint(stick->transform());
    // 0.77 of the way to the stick's edge; window y downward: forward.
    const Vector2 forward{0, -0.77f * StickHalfSide()};
    driver().MouseDown(centre + forward);
    driver().Seconds(1);
    driver().MouseUp(centre + forward);
    driver().Frame();
    const float walked = (knight_->transform()->position() - start).magnitude();
    // Speed scales with deflection: 5 units a second at 0.77 gives 3.85 in one second. The
    // accepted range of 3.25 to 4.45 excludes walking at the full 5.
    EXPECT_NEAR(walked, 5 * 0.77f, 0.6f);
    // No frame runs between press and check, so the button itself must set the speed: 5 becomes 15
    // on press and returns to 5 on release.
    EXPECT_TRUE(driver().PointerDown("HUD/RunBtn"));
    EXPECT_FLOAT_EQ(knight_->currentSpeed, 15);
    EXPECT_TRUE(driver().PointerUp("HUD/RunBtn"));
    EXPECT_FLOAT_EQ(knight_->currentSpeed, 5);
}

// --- the spawner ---------------------------------------------------------------------------------

TEST_F(KnightTest, TheSpawnerFillsThePlaneAwayFromTheKnight) {
    Start("knight", "Level1");
    auto* spawner = Find<knight::RandomSkeleton>();
    EXPECT_EQ(spawner->maxSkeleton, 25);
    // Three seconds are enough to reach the maximum of 25, and the exact count shows the spawner
    // stops there.
    driver().Seconds(3);
    const std::vector<engine::GameObject*> skeletons = world().FindGameObjectsWithTag("Skeleton");
    EXPECT_EQ(skeletons.size(), 25u);
    // With the spawner off, the direct calls are the only source of new skeletons. TrySpawnAt
    // applies the placement rules but not the maximum, so the last call succeeds with 25 already
    // standing.
    spawner->SetEnabled(false);
    EXPECT_EQ(spawner->TrySpawnAt(6, 12), nullptr);   // on a rock
    EXPECT_EQ(spawner->TrySpawnAt(2, 2), nullptr);    // too near the knight
    EXPECT_NE(spawner->TrySpawnAt(-40, 40), nullptr);  // open ground far away
}

TEST_F(KnightTest, MovingThePointerTurnsTheKnightAndPitchesItsCamera) {
    Start("knight", "Level1");
    auto* k = Find<KnightController>();
    const Vector3 forward = k->transform()->forward();
    // MouseUp serves to place the pointer without a press. The first call sets a starting point,
    // and the second then amounts to a move of 100 pixels right and 50 up.
    driver().MouseUp({640, 400});
    driver().Frame(2);
    driver().MouseUp({740, 350});
    driver().Frame(5);
    EXPECT_GT(k->transform()->forward().x, forward.x + 0.1f);  // turned right
    // Only a change of pitch is required, not its direction.
    EXPECT_NE(Find<knight::MouseLookKnight>()->mouseLook.y, 0);
}

TEST_F(KnightTest, TheAircraftFliesWithTheKeyboardWhileTheJoystickRests) {
    Start("knight", "Aircraft");
    engine::GameObject* plane = driver().Find("Aircraft");
    const Vector3 start = plane->transform()->position();
    // Nothing touches the joystick in this test, so its value comes from the keyboard. More than 5
    // units along z are expected from one second of W.
    driver().Hold(KeyCode::W, 1);
    EXPECT_GT(plane->transform()->position().z, start.z + 5);
}

TEST_F(KnightTest, FirstFrame) {
    Start("knight", "Level1");
    // The spawner and mouse look are left running here, so the picture depends on the first half
    // second being repeatable from run to run.
    driver().Seconds(0.5);
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 1280, 800, testing_support::ReferenceImagePath("prototypes", "knight")));
}

}  // namespace
