// The touch gate, the hub's wiring and the end of a level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "platform/device/Screen.h"
#include "platform/ui/Image.h"
#include "state/progress/GameData.h"

namespace board_test {
namespace {

class GateTest : public BoardFixture {
  protected:
    // Two levels are loaded because completing the first has to move the player on to the second.
    // The listeners count hub events for the tests to compare.
    void SetUp() override {
        BoardFixture::SetUp();
        UseLevels({"HORSE;CAT---Test", "CAKE;PIE;JAM---Sweet"});
        PlaceWords(2, 5, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, {{1, 0}, {1, 1}, {1, 2}}});
        hub->onFingerLeftScreen.Add([this] { ++fingerLeft; });
        hub->onAddAnchorPoint.Add([this](engine::Vector3, bool) { ++anchors; });
    }

    // A button at the bottom-left corner of the screen (window pixels).
    engine::Vector2 MakeButton() {
        // The image gives the raycaster something to hit, and the frame lets the new element take
        // its place before a test presses on it.
        engine::GameObject* button =
            world().CreateUIObject("Button", world().Find("Canvas")->transform());
        button->transform()->SetAnchors({0, 0}, {0, 0});
        button->transform()->SetSizeDelta({100, 100});
        button->transform()->SetAnchoredPosition({50, 50});
        button->AddComponent<engine::ui::Image>();
        Frame();
        // Interface positions count up from the bottom and window pixels down from the top, so 50
        // units above the lower edge is height - 50 here.
        return {50, static_cast<float>(engine::Screen::height()) - 50};
    }

    int fingerLeft = 0;
    int anchors = 0;
};

TEST_F(GateTest, APressOverAnInterfaceElementStartsNothing) {
    const engine::Vector2 button = MakeButton();
    driver->input().Push(engine::InputEvent::MouseDown(button));
    // Press and release are queued together and handled in one frame; neither may reach the drag
    // logic.
    driver->input().Push(engine::InputEvent::MouseUp(button));
    Frame();
    EXPECT_FALSE(gate->Pressed);
    EXPECT_EQ(anchors, 0);
    EXPECT_EQ(fingerLeft, 0);
}

TEST_F(GateTest, APressAwayFromTheInterfaceStartsADragAndItsReleaseEndsIt) {
    driver->input().Push(engine::InputEvent::MouseDown({5, 5}));
    Frame();
    EXPECT_TRUE(gate->Pressed);
    // The press itself gives the first anchor point, before any movement.
    EXPECT_EQ(anchors, 1);
    Release();
    EXPECT_FALSE(gate->Pressed);
    EXPECT_EQ(fingerLeft, 1);
}

TEST_F(GateTest, AnchorPointsAreInTheBoardArea) {
    // Sets the area whose local coordinates the anchor points use, here the panel.
    gate->targetRect = panel;
    std::vector<engine::Vector3> points;
    hub->onAddAnchorPoint.Add([&](engine::Vector3 p, bool fromPointer) {
        EXPECT_TRUE(fromPointer);
        points.push_back(p);
    });
    const engine::Vector2 window{100, 200};
    driver->input().Push(engine::InputEvent::MouseDown(window));
    Frame();
    ASSERT_EQ(points.size(), 1u);
    // The window point is first turned the right way up, y = height - 200, and then taken into the
    // panel's own space.
    const engine::Vector3 expected = panel->InverseTransformPoint(
        {window.x, static_cast<float>(engine::Screen::height()) - window.y, 0});
    EXPECT_FLOAT_EQ(points[0].x, expected.x);
    EXPECT_FLOAT_EQ(points[0].y, expected.y);
    // The depth is a fixed 1 and does not come from the conversion.
    EXPECT_EQ(points[0].z, 1);
}

// A release that arrives while a popup blocks the board must not be lost, or the gate would stay
// pressed with no finger down. It takes effect after the popup clears, and only once.
TEST_F(GateTest, AReleaseWhileBlockedEndsTheDragOnceTheBlockLifts) {
    Press(BlockAt(0, 0));
    MoveTo(BlockAt(0, 1));
    screens.PopupOnScreen();
    // The popup interrupts the pick.
    EXPECT_TRUE(picker->pickupedWords.empty());
    Release();
    Frame();
    // While blocked, the gate still counts as pressed and nobody has been told of the release.
    EXPECT_TRUE(gate->Pressed);
    EXPECT_EQ(fingerLeft, 0);

    screens.PopupClear();
    Frame();
    Frame();
    EXPECT_FALSE(gate->Pressed);
    EXPECT_EQ(fingerLeft, 1);
    // The shared path is empty too, so the next drag starts afresh.
    EXPECT_TRUE(WordBlocksLetterLayout::selectedLetters.empty());
}

TEST_F(GateTest, GuidesBlockTheBoardExceptTheFirstPlayGuides) {
    struct Case {
        const char* guide;
        bool blocks;
    };
    // The two first-play guides leave the board open to touch; the third stands for guides that
    // block it.
    const Case cases[] = {
        {"FirstEnterGame1", false}, {"FirstEnterGame2", false}, {"SecondEnterGame", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        screens.GuidePresent(c.guide);
        EXPECT_EQ(gate->disableGesture, c.blocks);
        screens.GuideDismiss(c.guide);
        EXPECT_FALSE(gate->disableGesture);
    }
}

// Each blocker is tried alone, with the flag cleared before it, so none can pass on the strength
// of the one before.
TEST_F(GateTest, BlockedByTheLastWordTheLevelEndAndThePlayScreenLeaving) {
    const std::function<void()> blockers[] = {
        [this] { hub->WordCollectCompleted(); },
        [this] { hub->LevelCompleted(); },
        [this] { screens.ViewWillDisappear(); },
        [this] { gate->DisableButtonFor(0.5f); },
    };
    for (const auto& block : blockers) {
        gate->disableGesture = false;
        block();
        EXPECT_TRUE(gate->disableGesture);
    }
    // The last blocker was set for 0.5 s, so after 0.6 s the gate has opened by itself.
    Advance(0.6);
    EXPECT_FALSE(gate->disableGesture);
}

TEST_F(GateTest, AnimationEndWithWordsMissingDoesNothing) {
    int completed = 0;
    hub->onLevelCompleted.Add([&] { ++completed; });
    // Only one of the level's two words is in, so the end of its animation must not complete the
    // level.
    words->AddWord("HORSE");
    hub->OnAddWordAnimationComplete();
    EXPECT_EQ(completed, 0);
}

// Two animation ends and a direct check all find both words present, yet completion is raised
// once.
TEST_F(GateTest, ALevelCompletesOnceAndTheCompleteScreenFollowsHalfASecondLater) {
    int completed = 0, completeScreens = 0;
    hub->onLevelCompleted.Add([&] { ++completed; });
    gameController->onCompleteSceneDue.Add([&] { ++completeScreens; });
    words->AddWord("HORSE");
    words->AddWord("CAT");
    hub->OnAddWordAnimationComplete();
    hub->OnAddWordAnimationComplete();
    gameController->checkCompletedWord();
    EXPECT_EQ(completed, 1);
    // The player's level moves from 1 to 2 with the completion itself, before the complete screen
    // is due.
    EXPECT_EQ(data->LastPlayingLevelOrder(), 2);
    // 0.45 s is just short of the half second and 0.55 s just past it, which pins the delay from
    // both sides.
    Advance(0.45);
    EXPECT_EQ(completeScreens, 0);
    Advance(0.1);
    EXPECT_EQ(completeScreens, 1);
}

TEST_F(GateTest, TheScreensAreWiredToEachBoardComponentOnce) {
    screens.Wire();
    // Counts after the first wiring serve as the base. Each raise in the fake screens wires again,
    // so a second listener on one component would make it react twice to a single event.
    const size_t appear = screens.onViewWillAppear.ListenerCount();
    const size_t popups = screens.onPopupViewOnScreen.ListenerCount();
    EXPECT_GT(appear, 0u);
    EXPECT_GT(popups, 0u);
    screens.Wire();
    EXPECT_EQ(screens.onViewWillAppear.ListenerCount(), appear);
    EXPECT_EQ(screens.onPopupViewOnScreen.ListenerCount(), popups);
    // A gate made later is wired by the next call, and only it.
    Make("LateGate")->AddComponent<GestureController>();
    screens.Wire();
    EXPECT_EQ(screens.onPopupViewOnScreen.ListenerCount(), popups + 1);
}

}  // namespace
}  // namespace board_test
