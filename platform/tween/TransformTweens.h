#pragma once
// Tweens of a transform's fields, bound to its object: each is dropped
// quietly once the object is destroyed. A missing transform gives an inactive
// handle and a warning. With `snapping`, values are rounded to whole units.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/PathType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TweenHandle.h"

namespace engine::tw {

// --- rect transform ----------------------------------------------------------
TweenHandle DOAnchorPos(Transform* t, Vector2 end, float duration, bool snapping = false);
TweenHandle DOAnchorPosX(Transform* t, float end, float duration, bool snapping = false);
TweenHandle DOAnchorPosY(Transform* t, float end, float duration, bool snapping = false);
TweenHandle DOSizeDelta(Transform* t, Vector2 end, float duration, bool snapping = false);

// --- position ------------------------------------------------------------------
TweenHandle DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
TweenHandle DOLocalMoveX(Transform* t, float end, float duration, bool snapping = false);
TweenHandle DOLocalMoveY(Transform* t, float end, float duration, bool snapping = false);
TweenHandle DOMove(Transform* t, Vector3 end, float duration, bool snapping = false);
TweenHandle DOMoveX(Transform* t, float end, float duration, bool snapping = false);
TweenHandle DOMoveY(Transform* t, float end, float duration, bool snapping = false);
// Moves by `by`, adding to whatever else moves the object at the same time.
TweenHandle DOBlendableLocalMoveBy(Transform* t, Vector3 by, float duration, bool snapping = false);
TweenHandle DOBlendableMoveBy(Transform* t, Vector3 by, float duration, bool snapping = false);

// --- scale and rotation ------------------------------------------------------------
TweenHandle DOScale(Transform* t, Vector3 end, float duration);
TweenHandle DOScale(Transform* t, float end, float duration);
// Euler angles in degrees; DORotate turns the world rotation, DOLocalRotate the local one.
TweenHandle DORotate(Transform* t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform* t, Vector3 end, float duration,
                          RotateMode mode = RotateMode::Fast);

// --- punch and shake -------------------------------------------------------------------
// A punch swings out by `punch` and back `vibrato` times a second, each swing
// smaller, and ends where it started. Elasticity 0 never swings past the
// start; 1 swings as far back as forward.
TweenHandle DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1, bool snapping = false);
TweenHandle DOPunchAnchorPos(Transform* t, Vector2 punch, float duration, int vibrato = 10,
                             float elasticity = 1, bool snapping = false);
TweenHandle DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
TweenHandle DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
// A shake jumps in random directions in the screen plane (each turn about
// 180 degrees from the last, give or take `randomness`), `vibrato` times a
// second, shrinking to nothing when `fadeOut`, and ends where it started.
TweenHandle DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle DOShakeAnchorPos(Transform* t, float duration, Vector2 strength, int vibrato = 10,
                             float randomness = 90, bool snapping = false, bool fadeOut = true);

// --- paths -----------------------------------------------------------------------------
// From the position at the start through every way point, at constant speed.
TweenHandle DOPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                   PathType type = PathType::Linear, int resolution = 10);
TweenHandle DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                        PathType type = PathType::Linear, int resolution = 10);

// --- by target ---------------------------------------------------------------------------
int DOKill(Transform* t, bool complete = false);
int DOComplete(Transform* t);

}  // namespace engine::tw
