/*
 * Keeps the object tree and converts between local and world space. Poses are stored relative to
 * the parent, and world values are worked out afresh by walking up parent_ on each call, so moving
 * an ancestor needs no refresh below it. Two paths exist: once a transform or an ancestor is a
 * rect, positions go through Affine2D with z summed apart; otherwise the full Matrix4x4 is used. A
 * rect stores its position relative to its anchors, and localPosition and SetLocalPosition
 * convert. SetParent keeps parent_, children_ and the world's root list in step.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

// --- Affine2D ------------------------------------------------------------------

Affine2D Affine2D::operator*(const Affine2D& o) const {
    // The right-hand operand applies first: (a, b) and (c, d) are the images of the x and y axes,
    // and o's translation is turned and scaled by this matrix before tx, ty are added.
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    // A flattened matrix, such as one with a zero scale, has no inverse; the zero linear part
    // avoids dividing by almost nothing.
    if (std::fabs(det) < 1e-12f) return Affine2D{0, 0, 0, 0, -tx, -ty};
    const float inv = 1.0f / det;
    Affine2D r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The translation is undone after the linear part: with scale 2 and tx 4, local 3 maps to 10,
    // and back as 0.5 * 10 - 2 = 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::TRS(Vector2 t, float degrees, Vector2 s) {
    const float rad = degrees * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// --- tree -----------------------------------------------------------------------

const std::string& Transform::name() const {
    return owner_->name();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// A transform counts as a child of itself, which is how SetParent also refuses to make an object
// its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

std::string Transform::Path() const {
    std::string path = name();
    for (const Transform* t = parent_; t; t = t->parent_)
        path = t->name() + "/" + path;
    return path;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: '" + name() + "' cannot become a child of its own descendant");
        return;
    }
    World& world = owner_->world();
    const bool wasActive = owner_->activeInHierarchy();
    // The 3D path needs both the old and the new surroundings to be free of rects. The pose below
    // is read before relinking, since those calls walk parent_.
    const bool spatial = !inRectTree() && !(newParent && newParent->inRectTree());
    const Matrix4x4 worldMatrix = localToWorldMatrix();
    const Quaternion worldRotation = rotation();
    const Vector3 worldPos = position();
    const float worldRot = worldRotationZ();
    const Vector3 worldScale = lossyScale();

    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        std::erase(world.roots_, owner_);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else if (!owner_->destroying_) {
        world.roots_.push_back(owner_);
    }

    if (worldPositionStays && spatial) {
        // Keep the world pose: the new local matrix is parent^-1 * world.
        const Matrix4x4 local =
            parent_ ? parent_->localToWorldMatrix().Inverse() * worldMatrix : worldMatrix;
        localPosition_ = {local.m[0][3], local.m[1][3], local.m[2][3]};
        localRotation_ =
            parent_ ? (parent_->rotation().Inverse() * worldRotation).normalized() : worldRotation;
        // Undoing the rotation leaves the scale on the diagonal: a child of world scale 1 under a
        // parent of scale 2 gets 0.5. Shear from a rotated, unevenly scaled parent lies off the
        // diagonal and is dropped.
        const Matrix4x4 unrotated = Matrix4x4::Rotate(localRotation_.Inverse()) * local;
        localScale_ = {unrotated.m[0][0], unrotated.m[1][1], unrotated.m[2][2]};
    } else if (worldPositionStays) {
        const float parentRot = parent_ ? parent_->worldRotationZ() : 0;
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        const Vector3 euler = localRotation_.eulerAngles();
        // Only the z angle is carried over: a world angle of 50 under a parent at 20 becomes 30,
        // while the local x and y angles stay.
        localRotation_ = Quaternion::Euler({euler.x, euler.y, worldRot - parentRot});
        // Under a parent scale of about zero no local scale can restore the world scale, so the
        // world value is stored undivided.
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        SetPosition(worldPos);
    }

    const bool nowActive = owner_->activeInHierarchy();
    // An object that is itself switched off is inactive under either parent, so only one with
    // activeSelf set reports a change.
    if (wasActive != nowActive && !owner_->destroying_ && owner_->activeSelf()) {
        world.HierarchyActiveChanged(owner_, nowActive);
    }
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto& roots = owner_->world().roots_;
        auto it = std::find(roots.begin(), roots.end(), owner_);
        // A root that is no longer listed, as when it was detached during destruction, reports 0.
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    // Roots keep their order; only children can be moved.
    if (!parent_) return;
    auto& kids = parent_->children_;
    std::erase(kids, this);
    // The index counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C.
    // Clamping lets SetAsLastSibling pass a huge index.
    index = std::clamp(index, 0, static_cast<int>(kids.size()));
    kids.insert(kids.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    size_t start = 0;
    // Each part of "Arm/Hand" is matched against direct children, and the first match is taken
    // without backtracking: a second "Arm" is not tried when the first has no "Hand". An empty
    // part, as after a trailing slash, matches only a child with an empty name.
    while (t && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const Transform* next = nullptr;
        for (const Transform* child : t->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        t = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(t == this ? nullptr : t);
}

// --- local and world space ----------------------------------------------------------

Vector2 Transform::ParentSize() const {
    if (!parent_ || !parent_->isRect_) return {0, 0};
    return parent_->rect().size();
}

Vector2 Transform::AnchorReference() const {
    if (!parent_ || !parent_->isRect_) return {0, 0};
    const Rect pr = parent_->rect();
    // The pivot picks a point between the anchors: in a parent spanning -100 to 100, anchors 0 and
    // 1 with pivot 0.5 give 0, and both anchors at 1 give 100.
    const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y};
}

Vector3 Transform::localPosition() const {
    if (!isRect_) return localPosition_;
    const Vector2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, localZ_};
}

void Transform::SetLocalPosition(Vector3 p) {
    if (!isRect_) {
        localPosition_ = p;
        return;
    }
    // Inverse of localPosition: the anchors stay and the offset from them absorbs the move.
    anchoredPosition_ = p.xy() - AnchorReference();
    localZ_ = p.z;
}

Affine2D Transform::localMatrix() const {
    const Vector3 lp = localPosition();
    // The rotated axes are projected onto the xy plane, so a tilt shortens them: 60 degrees about
    // y halves the x axis.
    const Vector3 ax = localRotation_ * Vector3{1, 0, 0};
    const Vector3 ay = localRotation_ * Vector3{0, 1, 0};
    return {ax.x * localScale_.x,
            ax.y * localScale_.x,
            ay.x * localScale_.y,
            ay.y * localScale_.y,
            lp.x,
            lp.y};
}

Affine2D Transform::localToWorld() const {
    Affine2D m = localMatrix();
    for (const Transform* t = parent_; t; t = t->parent_)
        m = t->localMatrix() * m;
    // Ancestors multiply from the left, so the point passes through the local matrix first and the
    // root's last.
    return m;
}

Vector3 Transform::position() const {
    if (!inRectTree()) {
        if (!parent_) return localPosition_;
        return parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_);
    }
    float z = 0;
    // In a rect tree z is a plain sum, unaffected by any ancestor's scale or tilt.
    for (const Transform* t = this; t; t = t->parent_)
        z += t->localPosition().z;
    const Affine2D parentM = parent_ ? parent_->localToWorld() : Affine2D{};
    const Vector2 p = parentM.Apply(localPosition().xy());
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 p) {
    if (!inRectTree()) {
        // If the parent's matrix is singular, Inverse gives identity and p is stored as it is.
        localPosition_ = parent_ ? parent_->localToWorldMatrix().Inverse().MultiplyPoint3x4(p) : p;
        return;
    }
    float parentZ = 0;
    for (const Transform* t = parent_; t; t = t->parent_)
        parentZ += t->localPosition().z;
    const Affine2D inv = parent_ ? parent_->localToWorld().Inverse() : Affine2D{};
    const Vector2 local = inv.Apply(p.xy());
    SetLocalPosition({local.x, local.y, p.z - parentZ});
}

float Transform::worldRotationZ() const {
    const Affine2D m = localToWorld();
    // The angle of the transformed x axis, within -180 to 180; mirroring x therefore reads as half
    // a turn.
    return std::atan2(m.b, m.a) * Mathf::Rad2Deg;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_)
        s = Vector3::Scale(s, t->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    if (!inRectTree()) return localToWorldMatrix().MultiplyPoint3x4(local);
    const Vector2 p = localToWorld().Apply(local.xy());
    // Local z is added unscaled, matching how position sums z; InverseTransformPoint subtracts the
    // same amount.
    return {p.x, p.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    if (!inRectTree()) return localToWorldMatrix().Inverse().MultiplyPoint3x4(world);
    const Vector2 p = localToWorld().Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - position().z};
}

// --- 3D ------------------------------------------------------------------------------

bool Transform::inRectTree() const {
    // One rect ancestor switches the whole subtree below it to the 2D path.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t->isRect_) return true;
    }
    return false;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
    for (const Transform* t = parent_; t; t = t->parent_)
        m = Matrix4x4::TRS(t->localPosition(), t->localRotation_, t->localScale_) * m;
    return m;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_)
        q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = q for the local rotation; normalizing keeps rounding errors from
    // building up over repeated turns.
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).normalized() : q.normalized();
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    const Vector3 delta = relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        localRotation_ = (localRotation_ * q).normalized();
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(degrees, worldAxis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned, then the object by the same amount: around (1, 0, 0),
    // an object at (3, 0, 0) turned 180 degrees about z lands at (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 d = worldPosition - position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

// --- rect transform ----------------------------------------------------------------------

void Transform::SetSizeWithCurrentAnchors(int axis, float size) {
    MakeRect();
    const Vector2 parentSize = ParentSize();
    if (axis == 0) {
        // sizeDelta_ is what the anchor span does not cover: with a parent 200 wide and anchors
        // 0.25 and 0.75, a size of 150 stores 50.
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
}

void Transform::Stretch(float left, float bottom, float right, float top) {
    MakeRect();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // Margins of 10 left and 30 right in a parent 200 wide give width 160; with pivot 0.5 the
    // offset is 5 - 15 = -10.
    anchoredPosition_ = {left * (1 - pivot_.x) - right * pivot_.x,
                         bottom * (1 - pivot_.y) - top * pivot_.y};
}

Rect Transform::rect() const {
    if (!isRect_) return {0, 0, 0, 0};
    // The size is resolved recursively up through rect parents; without one, ParentSize is zero
    // and sizeDelta_ alone is the size.
    const Vector2 ps = ParentSize();
    const float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    // The pivot is the local origin: width 100 with pivot 0.25 spans -25 to 75.
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void Transform::GetWorldCorners(Vector2 out[4]) const {
    const Rect r = rect();
    const Affine2D m = localToWorld();
    // The corners go around from the minimum corner by way of maximum y; under rotation they keep
    // this local order, not their order on screen.
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

}  // namespace engine
