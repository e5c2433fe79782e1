#pragma once
// A camera of the 3D view: it looks along its object's +z (y up), with a
// perspective (vertical field of view) or orthographic (half height)
// projection, onto its viewport rectangle of the screen (normalised, from
// the bottom-left corner). Cameras are drawn by ascending depth, so a
// minimap is a second camera with a small viewport and a higher depth.
//
// Screen points are pixels from the bottom-left corner with y upward; the
// z of a screen or viewport point is the distance in front of the camera.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ray.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
  public:
    float fieldOfView = 60;  // degrees, vertical
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    Rect rect{0, 0, 1, 1};       // viewport, normalised
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    uint32_t cullingMask = 0xffffffffu;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera of the current world, by depth.
    static std::vector<Camera*> allCameras();

    // The viewport in screen pixels (x, y from the bottom-left).
    Rect pixelRect() const;
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
};

}  // namespace engine
