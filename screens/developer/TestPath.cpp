/*
 * Moves an object along the coin curve as a sequence of straight tweens, one for each sampled
 * point, so that short segments stand in for the bend.
 */
#include "screens/developer/TestPath.h"

#include <vector>

#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "state/coins/CoinFlight.h"
#include "toolkit/curves/GUIBezierPathTool.h"

void TestPath::Animate() {
    engine::GameObject* mover = world().Get(moveObj);
    engine::GameObject* end = world().Get(endPoint);
    if (!mover || !end) return;
    engine::Transform* t = mover->transform();
    const engine::Vector3 from = t->position();
    const engine::Vector3 to = end->transform()->position();
    const engine::Vector3 control =
        CoinFlight::ControlPoint(from, to, CoinCurveShape::TowardLowCorner, 0.6f);
    const std::vector<engine::Vector3> points =
        GUIBezierPathTool::bezierPathForPoints({from, control, to}, kResolution);
    pathCount = static_cast<int>(points.size());
    // An empty path would make the step below a division by zero.
    if (pathCount == 0) return;
    engine::SequenceHandle path = engine::tw::Sequence(mover->id());
    // Each point gets the same share of time, so the whole move lasts duration whatever the number
    // of points: 10 points in 1 s take 0.1 s each.
    const float step = duration / static_cast<float>(pathCount);
    for (const engine::Vector3& point : points)
        path.Append(engine::tw::DOMove(t, point, step));
}
