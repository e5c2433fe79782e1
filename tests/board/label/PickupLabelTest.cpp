// The picked-word label and the bonus-word letter flight.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/label/FlyBonusWordController.h"
#include "board/label/PickupLetterTextController.h"
#include "board/tools/BoardTools.h"
#include "board/tools/ToolsFixture.h"
#include "board/tutorial/GuideDrawingLayer.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/progress/GameData.h"

namespace board_test {
namespace {

// Scripted drags and stepped time drive the picked-word label, and a second fixture drives the
// letters that fly to the bonus button. Press, MoveTo and Release change the label's text and
// tray, while Fan shows a whole word that a later wrong pick must give back. The flight takes its
// path from picker->pickupedWords, so Pick has to run before OnFoundNewBonusWord. Hub events and
// the callback are counted to show that each started flight also ends.
class PickupLabelTest : public ToolsFixture {
  protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        EnterPlay();
        PlaceThreeWords();
        data->SetCoinBalance(1000);
    }
    bool TrayShown() const { return label->PickupLetterTray->activeSelf(); }
    void ShowWholeWord() {
        Fan();
        Advance(0.5);
    }
};

TEST_F(PickupLabelTest, ShowsThePickedLettersInTheColourTheWordWillTake) {
    Press(BlockOf(0, 0));
    MoveTo(BlockOf(0, 1));
    EXPECT_EQ(LabelText(), "BE");
    EXPECT_TRUE(TrayShown());
    EXPECT_EQ(label->textBackground->color, WordBlocksLetterLayout::GetCurrentColor());
    Release();
    Advance(0.6);
    EXPECT_EQ(LabelText(), "");
    EXPECT_FALSE(TrayShown());
}

TEST_F(PickupLabelTest, AWrongWordWhileAWordIsShownWholeReturnsToIt) {
    // The test supplies its own object so that activeSelf shows when the wrong-word effect is
    // switched on and off.
    engine::GameObject* wrong = Make("Wrong");
    label->wrongAnimation = wrong;
    ShowWholeWord();
    EXPECT_EQ(LabelText(), "BEAR");
    Drag({BlockOf(1, 0), BlockOf(1, 1)});
    EXPECT_TRUE(wrong->activeSelf());
    // The effect is still on 0.4 s after the drag and off by 0.6 s; then BEAR must be back, not an
    // empty label.
    Advance(0.4);
    EXPECT_TRUE(wrong->activeSelf());
    Advance(0.2);
    EXPECT_FALSE(wrong->activeSelf());
    EXPECT_EQ(LabelText(), "BEAR");
    EXPECT_EQ(label->textBackground->color, WordBlocksLetterLayout::GetCurrentColor());
}

TEST_F(PickupLabelTest, DraggingTheRevealedWordClearsItAndItsKey) {
    ShowWholeWord();
    DragWord(0);
    EXPECT_FALSE(board->isWholeWordShow);
    // The flag on the board and the stored key describe the same revealed word, so finding it has
    // to clear both.
    EXPECT_FALSE(store().HasKey(GameData::WordBlockWholeWordKey));
    Advance(0.15);
    EXPECT_EQ(LabelText(), "");
}

TEST_F(PickupLabelTest, APopupOrAnyOtherGuideResetsTheLabelAtOnce) {
    const char* events[] = {"popup", "SomeGuide"};
    for (const char* event : events) {
        Press(BlockOf(2, 0));
        EXPECT_EQ(LabelText(), "H");
        if (std::string(event) == "popup") {
            screens.PopupOnScreen();
        } else {
            screens.GuidePresent(event);
        }
        // No time is advanced between the event and this check, so a reset that waits for a later
        // frame fails.
        EXPECT_EQ(LabelText(), "") << event;
        Release();
        // Both events are undone in either round, which leaves the same starting state for the
        // next Press.
        screens.PopupClear();
        screens.GuideDismiss(event);
        gate->disableGesture = false;
        Advance(1);
    }
}

TEST_F(PickupLabelTest, TheFirstPlayGuideLiftsTheLabelAboveItsOverlay) {
    screens.GuidePresent("FirstEnterGame1");
    EXPECT_TRUE(GuideDrawingLayer::Has(label->gameObject()));
    screens.GuideDismiss("FirstEnterGame1");
    // Lifting is checked at once, but the removal is checked only after a frame has run.
    Frame();
    EXPECT_FALSE(GuideDrawingLayer::Has(label->gameObject()));
}

TEST_F(PickupLabelTest, ThePlayViewLeavingEmptiesTheLabel) {
    Press(BlockOf(2, 0));
    screens.ViewWillDisappear();
    EXPECT_EQ(label->pickupWord(), "");
    EXPECT_FALSE(TrayShown());
}

class FlyBonusWordTest : public ToolsFixture {
  protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        EnterPlay();
        PlaceThreeWords();
        engine::GameObject* fly = world().CreateUIObject("Fly", panel);
        flyer = fly->AddComponent<FlyBonusWordController>();
        target = world().CreateUIObject("BonusBtn", panel)->transform();
        target->SetAnchoredPosition({400, -800});
        hub->onWordAnimPlaying.Add([this] { ++plays; });
        hub->onWordAnimStop.Add([this] { ++stops; });
    }
    void Pick(const std::vector<WordBlocksLetter*>& blocks) {
        // Assigning replaces the earlier selection, so a flight cannot inherit blocks from the one
        // before.
        picker->pickupedWords.assign(blocks.begin(), blocks.end());
    }

    FlyBonusWordController* flyer = nullptr;
    engine::Transform* target = nullptr;
    int plays = 0;
    int stops = 0;
    int callbacks = 0;
};

TEST_F(FlyBonusWordTest, AFiveLetterFlightEndsAfterItsLastLetterAndCallsBackOnce) {
    flyer->CreateContainers(8);
    Pick(WordBlocks(2));
    flyer->OnFoundNewBonusWord("HORSE", target, [this] { ++callbacks; });
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(flyer->wordText[4]->text, "E");
    // HORSE uses containers 0 to 4 of the eight; checking 4 and 5 covers both sides of that
    // boundary.
    EXPECT_TRUE(flyer->wordTextRect[4]->gameObject()->activeSelf());
    EXPECT_FALSE(flyer->wordTextRect[5]->gameObject()->activeSelf());
    // The flight is still running at 0.9 s and has ended by 0.95 s, so a change to its timing in
    // either direction shows here.
    Advance(0.9);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(flyer->flying());
    Advance(0.05);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(flyer->wordTextRect[0]->gameObject()->activeSelf());
    Advance(1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(FlyBonusWordTest, AWordLongerThanItsContainersOrItsPathStaysInside) {
    const struct {
        int containers;
        int picked;
    } rows[] = {{3, 5}, {8, 2}, {0, 5}, {8, 0}};
    // The rows give HORSE too few containers, too short a path, no containers and no path. Each
    // must still finish and call back exactly once.
    for (const auto& row : rows) {
        flyer->wordText.clear();
        flyer->wordTextRect.clear();
        flyer->CreateContainers(row.containers);
        std::vector<WordBlocksLetter*> blocks = WordBlocks(2);
        // Word 2 has five blocks, so resizing only shortens the list and never adds null pointers.
        blocks.resize(row.picked);
        Pick(blocks);
        const int before = callbacks;
        flyer->OnFoundNewBonusWord("HORSE", target, [this] { ++callbacks; });
        Advance(1.2);
        EXPECT_EQ(callbacks - before, 1) << row.containers << "/" << row.picked;
        EXPECT_FALSE(flyer->flying());
    }
    EXPECT_EQ(plays, stops);
}

TEST_F(FlyBonusWordTest, ANewFlightFirstEndsTheOneUnderWay) {
    flyer->CreateContainers(8);
    Pick(WordBlocks(1));
    flyer->OnFoundNewBonusWord("WOLF", target, [this] { ++callbacks; });
    Advance(0.3);
    flyer->OnFoundNewBonusWord("WOLF", target, [this] { ++callbacks; });
    // The second call itself ends the first flight and runs its callback, as no time passes before
    // this check.
    EXPECT_EQ(callbacks, 1);
    Advance(1);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(stops, 2);
}

}  // namespace
}  // namespace board_test
