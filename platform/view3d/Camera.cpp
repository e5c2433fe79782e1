/*
 * Finds the cameras of the current world and converts points between world, viewport and screen
 * space. The conversions chain: world to view space through worldToCameraMatrix, then through the
 * projection to a 0 to 1 viewport, then to pixels through pixelRect, and back the same way.
 * Nothing is cached, so each call reads the transform, the public fields and the screen size as
 * they are at that moment.
 */
#include "platform/view3d/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

Camera* Camera::main() {
    World* w = World::Current();
    if (!w) return nullptr;
    for (GameObject* o : w->FindGameObjectsWithTag("MainCamera")) {
        for (Camera* c : o->GetComponents<Camera>()) {
            if (c->isActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

// Returns an empty list when there is no current world.
std::vector<Camera*> Camera::allCameras() {
    World* w = World::Current();
    if (!w) return {};
    std::vector<Camera*> out;
    for (Camera* c : w->FindObjectsOfType<Camera>()) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    // Cameras of equal depth keep the order in which the world returned them. WorldView::Draw
    // sorts by the same rule, so a later entry here is painted over an earlier one.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

// The rectangle is scaled but not clamped: {0.75, 0.75, 0.25, 0.25} on an 800 x 600 screen gives x
// 600, y 450, 200 wide and 150 high.
Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A viewport without height counts as square, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The camera's pose without scale, inverted.
    const Transform* t = transform();
    // Leaving the object's scale out keeps view-space z a distance in world units, which the clip
    // planes and the returned z rely on.
    return Matrix4x4::TRS(t->position(), t->rotation().normalized(), Vector3::one()).Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // The half width follows from the half height: size 5 at aspect 1.6 shows 16 x 10 units.
        return Matrix4x4::Ortho(orthographicSize * aspect(), orthographicSize, nearClipPlane,
                                farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Matrix4x4 p = projectionMatrix();
    if (orthographic) {
        const Vector3 ndc = p.MultiplyPoint3x4(v);
        return {(ndc.x + 1) / 2, (ndc.y + 1) / 2, v.z};
    }
    // Keeps the division finite for a point in the camera's own plane. The returned z is still the
    // real one, and it is negative behind the camera, where x and y come out mirrored, so callers
    // should test it.
    const float z = std::fabs(v.z) < 1e-6f ? 1e-6f : v.z;
    const Vector3 ndc{p.m[0][0] * v.x / z, p.m[1][1] * v.y / z, 0};
    return {(ndc.x + 1) / 2, (ndc.y + 1) / 2, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Matrix4x4 p = projectionMatrix();
    const float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    Vector3 v;
    if (orthographic) {
        v = {nx / p.m[0][0], ny / p.m[1][1], viewport.z};
    } else {
        // Undoes the perspective division by multiplying with the distance. With z 0 every
        // viewport point therefore lands on the camera's position.
        v = {nx * viewport.z / p.m[0][0], ny * viewport.z / p.m[1][1], viewport.z};
    }
    return worldToCameraMatrix().Inverse().MultiplyPoint3x4(v);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0,
            r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 vp = WorldToViewportPoint(world);
    const Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The ray starts on the near plane. In perspective a second point one unit deeper gives its
// direction; in an orthographic view all rays run parallel to the camera's forward axis. The z
// passed in is ignored.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
