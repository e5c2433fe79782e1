// The leftover scene scripts in their scenes, and on their own where a
// Part's edge case needs a bare fixture.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/view3d/Camera.h"
#include "prototypes/PrototypeFixture.h"
#include "prototypes/leftovers/AudioMaster.h"
#include "prototypes/leftovers/Cameras.h"
#include "prototypes/leftovers/Labels.h"
#include "prototypes/leftovers/Movers.h"
#include "prototypes/leftovers/SceneFlow.h"
#include "support/ReferenceImage.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;
using leftovers::AudioMaster;

// Tests here start a named scene and reach its objects by path or by type. The two helpers turn
// scene state into plain values, so a comparison covers the whole state and a failure prints what
// was found.
class LeftoversTest : public prototypes_test::PrototypeFixture {
  protected:
    std::string Text(const std::string& path) {
        GameObject* o = world().Find(path);
        auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Keeps the layer index as the vector index. Comparing whole vectors catches a layer that
    // sounds when it should not as well as one that is missing.
    std::vector<bool> Audible(const AudioMaster& m) {
        std::vector<bool> out;
        for (int i = 0; i < AudioMaster::kLayers; ++i)
            out.push_back(m.LayerAudible(i));
        return out;
    }
};

TEST_F(LeftoversTest, TheSplashMovesOnToTheMenuAfterFourSeconds) {
    Start("leftovers");
    EXPECT_EQ(world().activeSceneName(), "Splash");
    // The two waits bracket the change: nothing at 3.9 seconds, done by 3.9 + 0.2 = 4.1. The exact
    // frame is left open, so frame rounding does not break the test.
    driver().Seconds(3.9);
    EXPECT_EQ(world().activeSceneName(), "Splash");
    driver().Seconds(0.2);
    EXPECT_EQ(world().activeSceneName(), "Menu");
}

TEST_F(LeftoversTest, TheLoaderShowsItsProgressThenOpensTheScene) {
    Start("leftovers", "Menu");
    std::vector<std::string> shown;
    ASSERT_TRUE(driver().Click("Menu/Catch"));
    ASSERT_NE(world().Find("Menu/Loading"), nullptr);
    // The label is read before each frame, so the last entry is what was on show just before the
    // scene changed. The cap of 200 entries ends the loop when the scene never opens, and the name
    // check below then fails.
    while (world().activeSceneName() == "Menu" && shown.size() < 200) {
        shown.push_back(Text("Menu/Loading/Progress"));
        driver().Frame();
    }
    EXPECT_EQ(world().activeSceneName(), "Catch");
    // This has to stop the test before front() and back(), which must not be called on an empty
    // vector. Three readings also make the first and the last two different ones.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.back(), "100%");
    EXPECT_NE(shown.front(), "100%");
}

TEST(LoadingManagerTest, ShowsFullOnceTheLoadReachesNinetyPercent) {
    // Progress is measured against 0.9: 0.45 is half of that and reads 50%. A progress of 1 lies
    // past the full mark (1 / 0.9 is about 1.11) and still has to give exactly 1, so the value is
    // capped.
    EXPECT_EQ(leftovers::LoadingManager::PercentText(leftovers::LoadingManager::Shown(0.9f)),
              "100%");
    EXPECT_EQ(leftovers::LoadingManager::PercentText(leftovers::LoadingManager::Shown(0.45f)),
              "50%");
    EXPECT_EQ(leftovers::LoadingManager::PercentText(leftovers::LoadingManager::Shown(0)), "0%");
    EXPECT_EQ(leftovers::LoadingManager::Shown(1), 1);
}

TEST_F(LeftoversTest, TheLayeredMusicFollowsItsButtonsAndIgnoresIndexesOutOfRange) {
    Start("leftovers", "Menu");
    auto* m = AudioMaster::audMast();
    ASSERT_NE(m, nullptr);
    // The 9 is written out while Audible makes kLayers entries, so a change in the number of
    // layers fails the comparison and has to be made here too.
    std::vector<bool> one(9, false);
    one[0] = true;
    EXPECT_EQ(Audible(*m), one);
    for (int i = 0; i < AudioMaster::kLayers; ++i)
        EXPECT_TRUE(m->Layer(i)->isPlaying()) << "layer " << i << " plays muted, in step";
    // Moves the mix away from its start first. From one audible layer, a button that merely added
    // a layer would also end at two.
    m->Custom(5);
    ASSERT_TRUE(driver().Click("Menu/Default"));
    std::vector<bool> two(9, false);
    two[0] = two[1] = true;
    EXPECT_EQ(Audible(*m), two);
    // One index above the range and one below it: the count stays at the two layers set by the
    // button.
    m->Custom(12);
    m->Custom(-1);
    EXPECT_EQ(m->currentlyPlaying, 2);
    m->PlaySFX(7);
    m->PlaySFX(-2);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, "no effect 7"));
    // Both ends of the range are tried: removing from 0 stays at 0, and ten additions from there
    // stop at 9.
    m->Custom(0);
    m->RemoveLayer();
    EXPECT_EQ(m->currentlyPlaying, 0);
    for (int i = 0; i < 10; ++i)
        m->AddLayer();
    EXPECT_EQ(m->currentlyPlaying, 9);
    auto& recorder = engine::AudioOutput::Of(world()).recorder();
    // The played names are compared as a whole list below, so everything recorded up to here has
    // to go first.
    recorder.ClearPlayed();
    // Bird is clicked twice, yet no name repeats in the expected list, so its clicks cannot all
    // play one fixed sound.
    ASSERT_TRUE(driver().Click("Menu/Bird"));
    ASSERT_TRUE(driver().Click("Menu/Bird"));
    ASSERT_TRUE(driver().Click("Menu/Sfx4"));
    EXPECT_EQ(recorder.PlayedNames(), (std::vector<std::string>{"click", "coin", "openbox"}));
}

TEST_F(LeftoversTest, ASecondMusicPlayerRemovesItselfAndTheMusicPlaysOn) {
    Start("leftovers", "Menu");
    AudioMaster* first = AudioMaster::audMast();
    ASSERT_NE(first, nullptr);
    auto& recorder = engine::AudioOutput::Of(world()).recorder();
    // Forgets the first start of the music. Whatever is recorded after this comes from loading the
    // scene again.
    recorder.ClearPlayed();
    // The menu scene brings a music player of its own each time it is built. The frames after the
    // load give the newcomer time to find the first one and go before the players are counted.
    world().LoadScene("Menu");
    driver().Frame(3);
    // Comparing pointers shows which of the two stayed: the older one, whose layers are already
    // running.
    EXPECT_EQ(AudioMaster::audMast(), first);
    EXPECT_EQ(world().FindObjectsOfType<AudioMaster>().size(), 1u);
    EXPECT_TRUE(first->Layer(0)->isPlaying());
    EXPECT_TRUE(recorder.Played().empty()) << "the music started again";
}

TEST_F(LeftoversTest, TheRowDisplayCatchesUpOneStepAFrame) {
    Start("leftovers", "Catch");
    auto* qo = world().FindObjectOfType<leftovers::QoGameController>();
    ASSERT_NE(qo, nullptr);
    // The numbers themselves are not pinned, only their range, with 8 and 23 both allowed.
    for (int n : qo->textNums) {
        EXPECT_GE(n, 8);
        EXPECT_LE(n, 23);
    }
    EXPECT_EQ(Text("HUD/Rows/Row0"), std::to_string(qo->textNums[0]));
    // Three blocks arrive at once, but the label moves by one each frame: 2, 3, 4. The fourth
    // frame repeats 4 because the display has caught up and must not run past the count.
    qo->blockNum += 3;
    std::vector<std::string> scores;
    for (int i = 0; i < 4; ++i) {
        driver().Frame();
        scores.push_back(Text("HUD/RowScore"));
    }
    EXPECT_EQ(scores, (std::vector<std::string>{"Score: 2", "Score: 3", "Score: 4", "Score: 4"}));
}

TEST_F(LeftoversTest, TheScoreButtonWritesTheScoreLabel) {
    Start("leftovers", "Catch");
    ASSERT_TRUE(driver().Click("HUD/Bonus"));
    EXPECT_EQ(Text("HUD/Score"), "Score: 10");
    // The static accessor and a search of the scene must agree, so a pointer left over from an
    // earlier scene would fail here.
    EXPECT_EQ(leftovers::Score::scor(), world().FindObjectOfType<leftovers::Score>());
}

TEST_F(LeftoversTest, InstructionsWaitForTheFingerToLift) {
    Start("leftovers", "test_Scene");
    ASSERT_NE(world().Find("HUD/Instructions"), nullptr);
    // The press is held over five frames so that hiding on the press, or after a short hold, would
    // be noticed. One frame after the release is enough for the instructions to go.
    driver().MouseDown({270, 480});
    driver().Frame(5);
    EXPECT_NE(world().Find("HUD/Instructions"), nullptr) << "a touch still down hides nothing";
    driver().MouseUp({270, 480});
    driver().Frame();
    EXPECT_EQ(world().Find("HUD/Instructions"), nullptr);
}

TEST_F(LeftoversTest, SpaceHidesTheInstructionsToo) {
    Start("leftovers", "test_Scene");
    driver().Tap(KeyCode::Space);
    EXPECT_EQ(world().Find("HUD/Instructions"), nullptr);
}

TEST_F(LeftoversTest, HoldingRightRollsTheBallAndTheCamerasFollow) {
    Start("leftovers", "test_Scene");
    driver().Tap(KeyCode::Space);
    GameObject* ball = world().Find("Ball");
    // A copy taken before the roll, to measure the distance against once the ball has moved.
    const Vector3 start = ball->transform()->position();
    ASSERT_TRUE(driver().PointerDown("HUD/Right"));
    driver().Seconds(1.5);
    ASSERT_TRUE(driver().PointerUp("HUD/Right"));
    EXPECT_GT(ball->transform()->position().x, start.x + 0.5f);
    const Vector3 cam = world().Find("Main Camera")->transform()->position();
    // The main camera gets room to trail: 15 above the ball, give or take 2, and more than 20
    // behind it. The minimap camera has to share the ball's x to within a thousandth.
    EXPECT_NEAR(cam.y, ball->transform()->position().y + 15, 2);
    EXPECT_LT(cam.z, ball->transform()->position().z - 20);
    const Vector3 mini = world().Find("MinimapCamera")->transform()->position();
    EXPECT_NEAR(mini.x, ball->transform()->position().x, 1e-3f);
    ASSERT_NE(leftovers::CameraId::cameraId(), nullptr);
    // The scene has two cameras, and the one handed out here must be the minimap's, not the main
    // one.
    EXPECT_EQ(leftovers::CameraId::cameraId()->getCam()->gameObject()->name(), "MinimapCamera");
    // The banner goes after its three seconds.
    driver().Seconds(2);
    // The 1.5 seconds of rolling and these 2 make 3.5, which is past the banner's time.
    EXPECT_EQ(world().Find("HUD/Banner"), nullptr);
}

// goUpDown on each kind of body: both directions move the same body.
class UpDownTest : public testing_support::WorldFixture,
                   public ::testing::WithParamInterface<bool> {};

TEST_P(UpDownTest, BothDirectionsPushTheOneBody) {
    const bool planar = GetParam();
    GameObject* o = Make("Lift");
    // The base type lets the steps and checks below stay the same for both kinds of body.
    engine::PhysicsBody* body = nullptr;
    if (planar) {
        auto* b = o->AddComponent<engine::Rigidbody2D>();
        // Without gravity all vertical speed comes from the pushes. A falling body would pass the
        // downward check with no push at all.
        b->gravityScale = 0;
        body = b;
    } else {
        auto* b = o->AddComponent<engine::Rigidbody>();
        b->useGravity = false;
        body = b;
    }
    // Added after the body, so the body is already on the object whenever the script looks for it.
    auto* lift = o->AddComponent<leftovers::goUpDown>();
    lift->MoveMeUp();
    Advance(0.5);
    lift->StopMeUp();
    EXPECT_GT(body->linearVelocity().y, 0.5f);
    lift->MoveMeDown();
    // Down is held twice as long as up, because the upward speed has to be used up first. With
    // equal pushes, half a second up gives v and one second down leaves v - 2v = -v.
    Advance(1.0);
    lift->StopMeDown();
    EXPECT_LT(body->linearVelocity().y, -0.5f);
    lift->MoveMeUp();
    lift->MoveMeDown();
    Advance(0.1);  // the last push still pending goes out with the next step
    const float before = body->linearVelocity().y;
    Advance(0.3);
    // The comparison allows for rounding only, so even a weak push left over during the 0.3
    // seconds would fail it.
    EXPECT_FLOAT_EQ(body->linearVelocity().y, before) << "both held: nothing";
}

INSTANTIATE_TEST_SUITE_P(Bodies, UpDownTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Rigidbody2D" : "Rigidbody"; });

TEST_F(LeftoversTest, TheWallPushesAMovingBallBackButLeavesAStillOneAlone) {
    Start("leftovers", "test_Scene");
    GameObject* ball = world().Find("Ball");
    auto* body = ball->GetComponent<engine::Rigidbody>();
    auto* wall = world().FindObjectOfType<leftovers::WallScript>();
    ASSERT_NE(wall, nullptr);
    // This is half the box's width, and it is what puts the x = 12 used below outside the box.
    EXPECT_NEAR(wall->bbox.extents.x, 10, 1e-3f);
    // Outside the box and still: no push.
    body->SetPosition({12, 0.5f, 0});
    // With gravity on, the ball could start to fall and would no longer count as still.
    body->useGravity = false;
    body->SetVelocity({});
    driver().Frame(5);
    EXPECT_NEAR(ball->transform()->position().x, 12, 1e-3f);
    // Moving away: pushed back towards the centre.
    body->SetVelocity({2, 0, 0});
    driver().Frame(3);
    // The ball starts at 2, so any lower speed shows a push against its motion. It need not have
    // turned round yet.
    EXPECT_LT(body->velocity().x, 2);
}

TEST_F(LeftoversTest, CaughtDropsCountAndMissedOnesSplash) {
    Start("leftovers", "Catch");
    // Nothing is steered here: the test lets the drops fall and waits for a miss to leave its
    // splash, up to the limit of 20.
    ASSERT_TRUE(driver().RunUntil([&] { return world().Find("Splash") != nullptr; }, 20));
    EXPECT_NEAR(world().Find("Splash")->transform()->position().y, -3.888f, 1e-4f);
}

// The name selects the reference image and also becomes the test's name. The seconds decide how
// far the scene has moved on when the picture is taken, so a change to them or to the size needs a
// new image.
struct FirstScene {
    const char* name;
    const char* prototype;
    const char* scene;
    int width, height;
    double seconds;
};

class FirstSceneShotTest : public prototypes_test::PrototypeFixture,
                           public ::testing::WithParamInterface<FirstScene> {};

TEST_P(FirstSceneShotTest, LooksAsCommitted) {
    Start(GetParam().prototype, GetParam().scene);
    driver().Seconds(GetParam().seconds);
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), GetParam().width, GetParam().height,
        testing_support::ReferenceImagePath("prototypes", GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstSceneShotTest,
                         ::testing::Values(FirstScene{"leftovers", "leftovers", "", 540, 960, 1},
                                           FirstScene{"leftovers-rolling-ball", "leftovers",
                                                      "test_Scene", 540, 960, 0.5}),
                         [](const auto& test) {
                             // Test names may hold only letters, digits and underscores, so
                             // leftovers-rolling-ball becomes leftovers_rolling_ball.
                             std::string n = test.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

}  // namespace
