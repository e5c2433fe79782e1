#pragma once
// Position, rotation and scale of a game object in its parent's space, the
// parent/child tree, and the rect-transform fields of interface objects.
//
// A rect transform lays itself out in its parent's rect: its size is the part
// of the parent rect between anchorMin and anchorMax plus sizeDelta; its pivot
// sits at anchoredPosition from the anchor reference point. Its local position
// is derived from those fields, so both views stay consistent.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Matrix4x4.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

// A 2D affine map (the engine's interface space is 2D; z is carried along).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;  // this after o
    Affine2D Inverse() const;
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s);
};

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    const std::string& name() const;

    // --- tree ------------------------------------------------------------
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name or slash path ("Panel/Button"), inactive ones included.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root();
    std::string Path() const;

    // --- local space -----------------------------------------------------
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // --- world space -------------------------------------------------------
    // Objects in an interface tree (this transform or an ancestor is a rect
    // transform) live in the 2D plane: z is added up along the chain. Every
    // other object lives in full 3D space.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    float worldRotationZ() const;
    Vector3 lossyScale() const;
    Affine2D localToWorld() const;
    Affine2D localMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // --- rect transform ----------------------------------------------------
    bool isRect() const { return isRect_; }
    void MakeRect() { isRect_ = true; }
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) {
        MakeRect();
        anchorMin_ = v;
    }
    void SetAnchorMax(Vector2 v) {
        MakeRect();
        anchorMax_ = v;
    }
    void SetAnchors(Vector2 min, Vector2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetPivot(Vector2 v) {
        MakeRect();
        pivot_ = v;
    }
    void SetAnchoredPosition(Vector2 v) {
        MakeRect();
        anchoredPosition_ = v;
    }
    void SetSizeDelta(Vector2 v) {
        MakeRect();
        sizeDelta_ = v;
    }
    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(Vector2 size) {
        SetSizeWithCurrentAnchors(0, size.x);
        SetSizeWithCurrentAnchors(1, size.y);
    }
    // Stretch to the whole parent rect with the given insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // The rect in this object's own space (pivot at the origin).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 out[4]) const;

    // --- 3D --------------------------------------------------------------------
    bool inRectTree() const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    // The world rotation (the local rotations multiplied along the chain).
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

  private:
    friend class GameObject;
    friend class World;
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;  // used when not a rect transform
    float localZ_ = 0;       // z of a rect transform
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    bool isRect_ = false;
    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_, sizeDelta_{100, 100};
};

}  // namespace engine
