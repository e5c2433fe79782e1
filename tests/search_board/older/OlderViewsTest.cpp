/*
 * Tests the older selection line and the older letter cell on a bare world, without the board or
 * its services. The line keeps a list of anchor points and redraws itself from that list after
 * each change, either as separate two-point segments or as one polyline. The tests change the
 * anchors directly or through the hub's events and then read back both the list and the drawn
 * positions. The cell is taken through its looks in order, from hidden letter to revealed, and
 * then through its reset and appearance.
 */
#include <gtest/gtest.h>

#include "board/hub/GameEventController.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"
#include "search_board/older/GUILinePathOld.h"
#include "search_board/older/GameLetterGridCell.h"
#include "support/WorldFixture.h"

namespace {

using engine::Vector3;

class OlderLineTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::GameObject* root = world().CreateUIObject("Root");
        // Three segments, enough to join four anchors.
        line = GUILinePathOld::Make(root->transform(), 3);
        Frame();
    }
    GUILinePathOld* line = nullptr;
    // Three distinct points, so that the order of the anchors can be read from the list.
    const Vector3 A{0, 0, 1}, B{10, 0, 1}, C{20, 5, 1};
};

TEST_F(OlderLineTest, BlockAnchorsGoBeforeThePointerAnchor) {
    // With true the point goes to the end of the list; with false it goes in just before the last
    // one. A stays last throughout, as the pointer's anchor: [A], then [B, A], then [B, C, A].
    line->addAnchorPoint(A, true);
    EXPECT_EQ(line->anchorPointsList, (std::vector<Vector3>{A}));
    line->addAnchorPoint(B, false);
    EXPECT_EQ(line->anchorPointsList, (std::vector<Vector3>{B, A}));
    line->addAnchorPoint(C, false);
    EXPECT_EQ(line->anchorPointsList, (std::vector<Vector3>{B, C, A}));
    // Moves the last anchor only; the ones before it stay where they are.
    line->updateLastAnchorPoint({5, 5, 1});
    EXPECT_EQ(line->anchorPointsList.back(), (Vector3{5, 5, 1}));
}

TEST_F(OlderLineTest, RemovingTheSecondToLastAnchorTellsTheVerdict) {
    auto* hub = world().CreateGameObject("Hub")->AddComponent<GameEventController>();
    // -1 is no valid index, so the check below can tell that the event was raised.
    int dropped = -1;
    hub->onRemoveSelectWordAtIndex.Add([&](int index) { dropped = index; });
    for (const Vector3& p : {A, B, C})
        line->addAnchorPoint(p, true);
    // With false the anchor before the last goes: from [A, B, C] it is B, index 1, and the hub
    // passes that index on.
    line->removeAnchorPoint(false);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(line->anchorPointsList, (std::vector<Vector3>{A, C}));
    // With true the last anchor goes, here C.
    line->removeAnchorPoint(true);
    EXPECT_EQ(line->anchorPointsList, (std::vector<Vector3>{A}));
    // With a single anchor there is none before the last, so that one is removed.
    line->removeAnchorPoint(false);
    EXPECT_TRUE(line->anchorPointsList.empty());
    line->removeAnchorPoint(false);  // nothing to remove
    EXPECT_TRUE(line->anchorPointsList.empty());
}

TEST_F(OlderLineTest, SegmentsJoinNeighbouringAnchorsUpToTheirNumber) {
    for (const Vector3& p : {A, B, C})
        line->addAnchorPoint(p, true);
    // Segment i joins anchors i and i + 1. Three anchors fill two segments, and the third stays
    // empty.
    EXPECT_EQ(line->LineSegment[0]->positions, (std::vector<Vector3>{A, B}));
    EXPECT_EQ(line->LineSegment[1]->positions, (std::vector<Vector3>{B, C}));
    EXPECT_TRUE(line->LineSegment[2]->positions.empty());
    // More anchors than three segments can join: the first ones show.
    for (int i = 0; i < 5; ++i)
        line->addAnchorPoint({30.0f + i, 0, 1}, true);
    // Eight anchors would need seven segments. The three that exist join the first four anchors,
    // and the rest are not drawn.
    EXPECT_EQ(line->LineSegment[2]->positions.size(), 2u);
    line->cleanAllAnchorPoints();
    for (engine::ui::LineRenderer* segment : line->LineSegment)
        EXPECT_TRUE(segment->positions.empty());
    // As one polyline.
    line->useLineSegment = false;
    line->addAnchorPoint(A, true);
    EXPECT_TRUE(line->lineRenderer->positions.empty());
    line->addAnchorPoint(B, true);
    EXPECT_EQ(line->lineRenderer->positions, (std::vector<Vector3>{A, B}));
}

TEST_F(OlderLineTest, TheHubsAnchorEventsDriveIt) {
    auto* hub = world().CreateGameObject("Hub")->AddComponent<GameEventController>();
    // Subscribes the line to the hub's anchor events, so the hub is made before this call.
    line->loadUserEvent();
    line->addAnchorPoint(A, true);
    line->addAnchorPoint(B, true);
    hub->UpdateLastAnchorPoint(C);
    // The update replaces B, the last anchor, by C; the removal below then takes C away and leaves
    // A.
    EXPECT_EQ(line->anchorPointsList.back(), C);
    hub->RemoveAnchorPoint(true);
    EXPECT_EQ(line->anchorPointsList.size(), 1u);
    hub->CleanAllAnchorPoints();
    EXPECT_TRUE(line->anchorPointsList.empty());
}

TEST_F(OlderLineTest, TheOlderCellRevealsItsLetter) {
    engine::GameObject* root = world().CreateUIObject("Cells");
    GameLetterGridCell* cell = GameLetterGridCell::Make(root->transform(), 100);
    // Stores the letter and its colour without showing them: the grid image keeps the original
    // colour, and the last argument switches the star on.
    cell->SetViewToOrigin("Q", engine::Color{0, 1, 0, 1}, true);
    EXPECT_FALSE(cell->LetterText->gameObject()->activeSelf());
    EXPECT_TRUE(cell->StarBonusImage->gameObject()->activeSelf());
    EXPECT_EQ(cell->GridImage->color, cell->originColor);
    cell->SetViewToAttention();
    EXPECT_TRUE(cell->TipsFrameImage->gameObject()->activeSelf());
    // Shows the stored letter in the stored colour and ends the attention look, so the tips frame
    // goes off again.
    cell->SetViewToFillLetter();
    EXPECT_TRUE(cell->isReveal);
    EXPECT_TRUE(cell->LetterText->gameObject()->activeSelf());
    EXPECT_EQ(cell->LetterText->text, "Q");
    EXPECT_EQ(cell->GridImage->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(cell->TipsFrameImage->gameObject()->activeSelf());
    cell->Reset();
    // Reset shrinks the view to nothing; appearing brings it back to full size over time, hence
    // the wait below.
    EXPECT_EQ(cell->View()->localScale(), (Vector3{0, 0, 0}));
    cell->ViewWillAppear();
    Advance(0.6);
    EXPECT_EQ(cell->View()->localScale(), (Vector3{1, 1, 1}));
}

}  // namespace
