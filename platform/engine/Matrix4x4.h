#pragma once
// A 4 x 4 matrix that maps column vectors (p' = M p): 3D transforms,
// camera views and projections.
#include "platform/engine/Math.h"

namespace engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // [row][column]

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // Perspective projection: view space looks along +z; the result maps
    // the frustum onto x, y in -1..1 and z in -1..1 (near to far).
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // Orthographic projection of the box half-width by half-height around the axis.
    static Matrix4x4 Ortho(float halfWidth, float halfHeight, float nearPlane, float farPlane);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;     // with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;  // affine part only
    Vector3 MultiplyVector(Vector3 v) const;    // rotation and scale only
    // The inverse of a general matrix (identity when it is singular).
    Matrix4x4 Inverse() const;
    Vector3 GetColumn3(int column) const { return {m[0][column], m[1][column], m[2][column]}; }
};

}  // namespace engine
