/*
 * Drives a path component and the line renderer beside it through adding, moving, removing and
 * clearing anchors. An edit is made on the path, and the test then reads both the anchor list and
 * the points that arrived in the line. Fewer than two anchors leave the line empty, and each
 * segment between two anchors contributes 30 points. Listeners for removal and clearing are plain
 * callbacks that the tests fill with counters.
 */
#include "toolkit/curves/GUIBezierPath.h"

#include <gtest/gtest.h>

#include "support/WorldFixture.h"
#include "toolkit/curves/GUIBezierPathTool.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

class GUIBezierPathTest : public WorldFixture {
  protected:
    // Line and path sit on one object; the path has to find the line by itself, as nothing here
    // hands it over.
    void SetUp() override {
        WorldFixture::SetUp();
        world().BeginBatch();
        GameObject* o = world().CreateUIObject("Line");
        line = o->AddComponent<ui::LineRenderer>();
        path = o->AddComponent<GUIBezierPath>();
        world().EndBatch();
    }
    ui::LineRenderer* line = nullptr;
    GUIBezierPath* path = nullptr;
};

TEST_F(GUIBezierPathTest, PublishesItselfAndFindsItsLine) {
    EXPECT_EQ(GUIBezierPath::Instance(), path);
    EXPECT_EQ(path->lineRenderer, line);
    world().Destroy(path->gameObject());
    // The instance has to be gone by the end of the next frame, not at the moment of the Destroy
    // call.
    Frame();
    EXPECT_EQ(GUIBezierPath::Instance(), nullptr);
}

TEST_F(GUIBezierPathTest, TheLineFollowsTheAnchors) {
    path->addAnchorPoint({0, 0, 0}, true);
    EXPECT_EQ(line->positionCount(), 0);
    path->addAnchorPoint({300, 0, 0}, true);
    ASSERT_EQ(line->positionCount(), 30);
    // 1/30 of the way in; with two anchors the control points are the anchors.
    const Vector3 first = GUIBezierPathTool::CalculateCubicBezierPoint(
        1.0f / 30, {0, 0, 0}, {0, 0, 0}, {300, 0, 0}, {300, 0, 0});
    // The start anchor is not among the points: the first lies at t = 1/30, where x = 300 * (3t² -
    // 2t³), about 0.98.
    EXPECT_NEAR(line->GetPosition(0).x, first.x, 1e-3f);
    EXPECT_EQ(line->GetPosition(29), Vector3(300, 0, 0));
    // Not a mouse position: goes in before the last anchor.
    path->addAnchorPoint({150, 100, 0}, false);
    EXPECT_EQ(path->anchorPointsList,
              (std::vector<Vector3>{{0, 0, 0}, {150, 100, 0}, {300, 0, 0}}));
    EXPECT_EQ(line->positionCount(), 60);
    EXPECT_EQ(line->positions, GUIBezierPathTool::bezierPathForPoints(path->anchorPointsList, 30));
    // Moving the last anchor must also redraw the line, so its final point is read again.
    path->updateLastAnchorPoint({300, 50, 0});
    EXPECT_EQ(line->GetPosition(59), Vector3(300, 50, 0));
    // Adding points is reported at Error level, so such a line in the log is expected here and no
    // sign of failure.
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "add point"));
}

TEST_F(GUIBezierPathTest, RemovingAnchors) {
    std::vector<int> removed;
    path->removeAnchorPointAction = [&](int i) { removed.push_back(i); };
    path->removeAnchorPoint(false);  // nothing to remove
    for (float x : {0.f, 100.f, 200.f, 300.f})
        path->addAnchorPoint({x, 0, 0}, true);
    // With false the anchor before the last one goes: of four anchors that is index 2, at x = 200,
    // and the callback gets that index. With true the last anchor goes and the callback stays
    // silent.
    path->removeAnchorPoint(false);
    EXPECT_EQ(removed, std::vector<int>{2});
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "total:4"));
    EXPECT_EQ(path->anchorPointsList, (std::vector<Vector3>{{0, 0, 0}, {100, 0, 0}, {300, 0, 0}}));
    path->removeAnchorPoint(true);
    EXPECT_EQ(path->anchorPointsList, (std::vector<Vector3>{{0, 0, 0}, {100, 0, 0}}));
    path->removeAnchorPoint(true);
    // One anchor is left, which makes no segment, so the old points must be cleared from the line.
    EXPECT_EQ(line->positionCount(), 0);
    path->removeAnchorPoint(false);  // the only anchor goes without a callback
    EXPECT_TRUE(path->anchorPointsList.empty());
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(GUIBezierPathTest, CleaningTellsItsListener) {
    int cleaned = 0;
    path->cleanAllAnchotPointAction = [&] { ++cleaned; };
    path->addAnchorPoint({0, 0, 0}, true);
    path->addAnchorPoint({10, 0, 0}, true);
    path->cleanAllAnchorPoints();
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(line->positionCount(), 0);
    // With no anchors there is no last one to move, and the call must not add one.
    path->updateLastAnchorPoint({5, 5, 0});
    EXPECT_TRUE(path->anchorPointsList.empty());
}

}  // namespace
