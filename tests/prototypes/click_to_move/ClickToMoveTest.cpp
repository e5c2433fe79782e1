// The networked click-to-move scene played headless against a real socket:
// a click on the ground sends one move request, the server's command moves
// the character it names, the registry, the movement's end, the pointer
// decorations, the connection ending with the scene, and the first frame.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "platform/engine/GameObject.h"
#include "platform/net/TcpListener.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "prototypes/PrototypeFixture.h"
#include "prototypes/click_to_move/Character.h"
#include "prototypes/click_to_move/Decorations.h"
#include "prototypes/click_to_move/Movement.h"
#include "prototypes/click_to_move/MovePlayer.h"
#include "prototypes/click_to_move/VrApplication.h"
#include "support/ReferenceImage.h"

namespace {

using namespace std::chrono_literals;
using click_to_move::Character;
using click_to_move::ConnectionState;
using click_to_move::VrApplication;
using engine::Vector2;
using engine::Vector3;

// The test plays the server: it listens, lets the scene connect to it, and keeps the accepted end
// in peer_. Tests then move the pointer and run frames through the driver, read the scene's
// requests from peer_, write commands back and look at the outcome through app_. StartConnected
// has to come first, since app_ and peer_ are empty until it has run; a test that reloads the
// scene must find app_ again.
class ClickToMoveTest : public prototypes_test::PrototypeFixture {
  protected:
    // Starts the scene against a listening socket of the test and accepts
    // its connection.
    void StartConnected() {
        std::string error;
        // Port 0 lets the system choose a free port, so test runs side by side do not collide.
        listener_ = engine::TcpListener::Listen(0, &error);
        ASSERT_TRUE(listener_.IsOpen()) << error;
        // Stored before Start, because the scene takes the port from the preferences when it opens
        // its connection.
        engine::PlayerPrefs::SetInt(click_to_move::kServerPortKey, listener_.Port());
        Start("click-to-move");
        app_ = Find<VrApplication>();
        ASSERT_NE(app_, nullptr);
        peer_ = listener_.Accept(3s);
        ASSERT_TRUE(peer_.IsOpen());
        // Accepting at this end does not mean the scene has noticed yet, so frames run until its
        // own state says Connected.
        ASSERT_TRUE(driver().RunUntil(
            [&] { return app_->server().state() == ConnectionState::Connected; }, 60));
    }
    // The window pixel (y downward) where a world point is drawn.
    Vector2 WindowPixel(Vector3 world) {
        // The camera measures y upward from the bottom while the pointer measures it downward: on
        // a screen 800 high, a point at y 600 becomes 200.
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, float(engine::Screen::height()) - s.y};
    }
    void ClickAt(Vector3 world) {
        // Press and release fall in separate frames so that the scene sees both. The pixel is
        // worked out again for the release, since the camera may have moved in between.
        driver().MouseDown(WindowPixel(world));
        driver().Frame();
        driver().MouseUp(WindowPixel(world));
        driver().Frame();
    }
    // Runs frames until at least this many bytes have come, and returns what it has when the limit
    // passes. Nothing is cut off, so surplus text also shows up as a mismatch in the caller.
    std::string Received(size_t bytes) {
        std::string got;
        driver().RunUntil(
            [&] {
                if (peer_.WaitReadable(1ms)) got += peer_.ReadAvailable(4096).data;
                return got.size() >= bytes;
            },
            60);
        return got;
    }

    engine::TcpListener listener_;
    engine::TcpSocket peer_;
    VrApplication* app_ = nullptr;
};

TEST_F(ClickToMoveTest, TheSceneMakesThePlayerAtTheStartAndFollowsIt) {
    StartConnected();
    Character* player = app_->currentPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_GE(player->id, 1);
    EXPECT_LE(player->id, 9999);
    EXPECT_EQ(app_->character(player->id), player);
    EXPECT_EQ(player->transform()->position(), (Vector3{1, 1, 1}));
}

TEST_F(ClickToMoveTest, AClickOnTheGroundSendsOneRequestAndTheEchoMovesTheCharacter) {
    StartConnected();
    // The ground is clicked at height 0, yet the request asks for y 1, the height at which the
    // character stands.
    ClickAt({4, 0, 3});
    EXPECT_EQ(Received(12), "|move|4|1|3;");
    ClickAt({4.2f, 0, 2.9f});  // the same rounded destination: nothing sent
    // Had the repeated click sent anything, that text would come first in the next read and break
    // the comparison, so this also proves the silence before it.
    ClickAt({-3, 0, 2});
    EXPECT_EQ(Received(13), "|move|-3|1|2;");

    // The request carries no id; the command coming back has the id in front, and that decides
    // which character moves.
    const int id = app_->currentPlayer()->id;
    ASSERT_TRUE(peer_.WriteAll(std::to_string(id) + "|move|4|1|3;", 1s));
    ASSERT_TRUE(driver().RunUntil(
        [&] { return app_->currentPlayer()->transform()->position() == Vector3{4, 1, 3}; }, 30));
    // The id was already known, so the command moved the existing player and made no second
    // character.
    EXPECT_EQ(app_->characterCount(), 1u);
}

TEST_F(ClickToMoveTest, ACommandForAnotherIdMakesThatCharacterOnceAndBadOnesAreSkipped) {
    StartConnected();
    // The first command is refused for its NaN, the second makes character 77, and the third sends
    // that same character on to z 6. The count of two is the player and 77.
    ASSERT_TRUE(peer_.WriteAll("77|move|NaN|0|0;77|move|-2|1|5;77|move|-2|1|6;", 1s));
    ASSERT_TRUE(driver().RunUntil(
        [&] {
            Character* c = app_->character(77);
            return c && c->transform()->position() == Vector3{-2, 1, 6};
        },
        30));
    EXPECT_EQ(app_->characterCount(), 2u);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "NaN"));
}

TEST_F(ClickToMoveTest, TheRegistryForgetsDestroyedCharactersAndIsCapped) {
    StartConnected();
    Character* c = app_->InstantiateCharacter(5);
    ASSERT_NE(c, nullptr);
    world().Destroy(c->gameObject());
    // The lookup waits for a frame so that the destruction has taken effect.
    driver().Frame();
    EXPECT_EQ(app_->character(5), nullptr);
    Character* again = app_->InstantiateCharacter(5);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, c);
    // Filling by count takes in the characters already there. Should the player's id fall in this
    // range, that turn returns the existing character, the count stays put and the loop goes on to
    // the next id.
    for (int id = 100; app_->characterCount() < VrApplication::kMaxCharacters; ++id)
        ASSERT_NE(app_->InstantiateCharacter(id), nullptr);
    EXPECT_EQ(app_->InstantiateCharacter(99999), nullptr);
    EXPECT_NE(app_->InstantiateCharacter(5), nullptr);  // a known id still answers
}

TEST_F(ClickToMoveTest, AClickOffTheGroundFindsNoDestination) {
    StartConnected();
    auto* ground = Find<click_to_move::MovePlayer>();
    driver().MouseDown({2, 2});  // the sky in the top-left corner
    driver().Frame();
    // Asked while the button is still held, with the pointer over the sky.
    EXPECT_FALSE(ground->MouseHitPoint().has_value());
    EXPECT_FALSE(ground->FindDestination().has_value());
    driver().MouseUp({2, 2});
    driver().Frame();
    // Silence can only be shown by waiting a while; 50 ms keeps the test short.
    EXPECT_FALSE(peer_.WaitReadable(50ms));
}

TEST_F(ClickToMoveTest, TheMovementEndsExactlyOnItsDestinationEvenThroughTheOrigin) {
    StartConnected();
    Character* player = app_->currentPlayer();
    player->MoveTo({0, 0, 0});
    ASSERT_TRUE(driver().RunUntil([&] { return player->movement->isAt({0, 0, 0}); }, 30));
    player->MoveTo({-1, -1, -1});  // straight through the origin's other side
    ASSERT_TRUE(driver().RunUntil([&] { return player->movement->isAt({-1, -1, -1}); }, 30));
    // Start and destination coincide, so the direction has length zero; dividing by that length
    // would give NaN and lose the position.
    const Vector3 step = click_to_move::Movement::Step({0, 0, 0}, {0, 0, 0}, 0.5f);
    EXPECT_FALSE(std::isnan(step.x) || std::isnan(step.y) || std::isnan(step.z));
}

TEST_F(ClickToMoveTest, ALaterMoveStopsTheEarlierOne) {
    StartConnected();
    Character* player = app_->currentPlayer();
    player->MoveTo({10, 1, 10});
    // A few frames let the first movement get under way before it is replaced.
    driver().Frame(5);
    player->MoveTo({1, 1, -5});
    ASSERT_TRUE(driver().RunUntil([&] { return player->movement->isAt({1, 1, -5}); }, 30));
    // Arriving is not enough: an earlier movement still running would pull the character away
    // during these extra frames.
    driver().Frame(30);
    EXPECT_EQ(player->transform()->position(), (Vector3{1, 1, -5}));
}

TEST_F(ClickToMoveTest, DecorationsAnswerThePointer) {
    StartConnected();
    auto* monster = driver().Find("Monster1")->GetComponent<click_to_move::Monster>();
    auto* npc = driver().Find("NPC1")->GetComponent<click_to_move::NPC>();
    engine::GameObject* light = world().Get(npc->onMouseOverLight);
    auto* colour = monster->gameObject()->GetComponent<engine::PrimitiveRenderer>();
    const engine::Color original = colour->color;
    EXPECT_FALSE(light->activeSelf());
    // A release without a press puts the pointer over the monster without making a click.
    driver().MouseUp(WindowPixel(monster->transform()->position()));
    driver().Frame(2);
    EXPECT_EQ(colour->color, (engine::Color{1, 0, 0, 1}));
    // One move of the pointer checks both sides: the monster gets its colour back on leaving, and
    // the light comes on over the NPC.
    driver().MouseUp(WindowPixel(npc->transform()->position()));
    driver().Frame(2);
    EXPECT_EQ(colour->color, original);
    EXPECT_TRUE(light->activeSelf());
}

TEST_F(ClickToMoveTest, TheCharacterTurnsRedWhileItTouchesSomething) {
    StartConnected();
    Character* player = app_->currentPlayer();
    const engine::Color original = player->originalColor;
    player->MoveTo(driver().Find("Monster1")->transform()->position() + Vector3{0, 0.3f, 0});
    // Waits for the colour and not for arrival, since contact can begin before the destination is
    // reached.
    ASSERT_TRUE(driver().RunUntil([&] { return player->marked()->color == engine::Color{1, 0, 0, 1}; }, 30));
    player->MoveTo({1, 1, 1});
    ASSERT_TRUE(driver().RunUntil([&] { return player->marked()->color == original; }, 30));
}

TEST_F(ClickToMoveTest, TheConnectionEndsWithTheSceneAndStartsAgainOnAReload) {
    StartConnected();
    world().LoadScene(0);
    driver().Frame(3);
    // A closed connection also counts as readable; the read that follows then reports the close
    // instead of data.
    ASSERT_TRUE(peer_.WaitReadable(2s));
    EXPECT_TRUE(peer_.ReadAvailable().closed);  // the old connection was closed
    // The listener stayed open and the port is still in the preferences, so the reloaded scene
    // connects to the same place.
    engine::TcpSocket second = listener_.Accept(3s);
    ASSERT_TRUE(second.IsOpen());
    // The earlier pointer belonged to the scene that was replaced.
    app_ = Find<VrApplication>();
    ASSERT_TRUE(driver().RunUntil(
        [&] { return app_->server().state() == ConnectionState::Connected; }, 60));
}

TEST_F(ClickToMoveTest, WithoutAServerTheSceneRunsAndSaysSo) {
    // Normally nothing listens on port 1, so the attempt fails. StartConnected is not used, and
    // peer_ stays closed.
    engine::PlayerPrefs::SetInt(click_to_move::kServerPortKey, 1);
    Start("click-to-move");
    app_ = Find<VrApplication>();
    ASSERT_TRUE(driver().RunUntil(
        [&] { return app_->server().state() == ConnectionState::Failed; }, 60));
    driver().Frame();
    // The click makes the scene try to send, which is what brings up the warning; the picture is
    // compared after it.
    ClickAt({4, 0, 3});
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, "Not connected"));
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 1280, 800, testing_support::ReferenceImagePath("prototypes", "click-to-move")));
}

}  // namespace
