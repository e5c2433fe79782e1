/*
 * Turns a wanted corner or size into the values the transform stores. Corner setters work out
 * where the pivot must go and write it through SetLocalXY, while size setters end in SetSize,
 * which moves the edges through RectOffsets. Set the size before placing a corner, because a later
 * resize holds the pivot still and can carry the corner away.
 */
#include "toolkit/views/RectTransformExtensions.h"

#include "toolkit/views/RectOffsets.h"

using engine::Transform;
using engine::Vector2;

namespace Easy::Dev {

void RectTransformExtensions::SetDefaultScale(Transform* trans) {
    trans->SetLocalScale({1, 1, 1});
}

// With both anchors on one point the rectangle no longer stretches with its parent.
void RectTransformExtensions::SetPivotAndAnchors(Transform* trans, Vector2 aVec) {
    trans->SetPivot(aVec);
    trans->SetAnchorMin(aVec);
    trans->SetAnchorMax(aVec);
}

Vector2 RectTransformExtensions::GetSize(const Transform* trans) {
    return trans->rect().size();
}

float RectTransformExtensions::GetWidth(const Transform* trans) {
    return trans->rect().width;
}

float RectTransformExtensions::GetHeight(const Transform* trans) {
    return trans->rect().height;
}

void RectTransformExtensions::SetLocalXY(Transform* trans, float x, float y) {
    trans->SetLocalPosition({x, y, trans->localPosition().z});
}

void RectTransformExtensions::SetPositionOfPivot(Transform* trans, Vector2 newPos) {
    SetLocalXY(trans, newPos.x, newPos.y);
}

void RectTransformExtensions::SetLeftBottomPosition(Transform* trans, Vector2 newPos) {
    const Vector2 p = trans->pivot();
    SetLocalXY(trans, newPos.x + p.x * GetWidth(trans), newPos.y + p.y * GetHeight(trans));
}

// The pivot lies p.x of the width right of the left edge and 1 - p.y of the height below the top.
// For a 200 by 100 rect with a centred pivot, the corner (10, 20) puts the pivot at (110, -30).
void RectTransformExtensions::SetLeftTopPosition(Transform* trans, Vector2 newPos) {
    const Vector2 p = trans->pivot();
    SetLocalXY(trans, newPos.x + p.x * GetWidth(trans), newPos.y - (1 - p.y) * GetHeight(trans));
}

void RectTransformExtensions::SetRightBottomPosition(Transform* trans, Vector2 newPos) {
    const Vector2 p = trans->pivot();
    SetLocalXY(trans, newPos.x - (1 - p.x) * GetWidth(trans), newPos.y + p.y * GetHeight(trans));
}

void RectTransformExtensions::SetRightTopPosition(Transform* trans, Vector2 newPos) {
    const Vector2 p = trans->pivot();
    SetLocalXY(trans, newPos.x - (1 - p.x) * GetWidth(trans),
               newPos.y - (1 - p.y) * GetHeight(trans));
}

void RectTransformExtensions::SetSize(Transform* trans, Vector2 newSize) {
    const Vector2 p = trans->pivot();
    const Vector2 delta = newSize - GetSize(trans);
    // Growing a width from 100 to 200 with p.x 0.25 moves the left edge 25 left and the right edge
    // 75 right. The two shifts of the anchored position, -18.75 and +18.75, cancel.
    RectOffsets::SetOffsetMin(
        trans, RectOffsets::GetOffsetMin(trans) - Vector2{delta.x * p.x, delta.y * p.y});
    RectOffsets::SetOffsetMax(trans, RectOffsets::GetOffsetMax(trans) +
                                         Vector2{delta.x * (1 - p.x), delta.y * (1 - p.y)});
}

void RectTransformExtensions::SetWidth(Transform* trans, float newSize) {
    SetSize(trans, {newSize, GetHeight(trans)});
}

void RectTransformExtensions::SetHeight(Transform* trans, float newSize) {
    SetSize(trans, {GetWidth(trans), newSize});
}

}  // namespace Easy::Dev
