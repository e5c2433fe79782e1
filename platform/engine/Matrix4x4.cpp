/*
 * Builds 4x4 transforms, multiplies and inverts them, and applies them to points and directions.
 * Vectors are columns, so the translation sits in the last column and the right-hand matrix of a
 * product acts first. Both projections look along +z and map the near plane to -1 and the far
 * plane to 1. Perspective results need MultiplyPoint, which divides by w.
 */
#include "platform/engine/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// Expects a unit quaternion; another length would bring in scaling and skew.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r;
    r.m[0][0] = 1 - 2 * (y * y + z * z);
    r.m[0][1] = 2 * (x * y - z * w);
    r.m[0][2] = 2 * (x * z + y * w);
    r.m[1][0] = 2 * (x * y + z * w);
    r.m[1][1] = 1 - 2 * (x * x + z * z);
    r.m[1][2] = 2 * (y * z - x * w);
    r.m[2][0] = 2 * (x * z - y * w);
    r.m[2][1] = 2 * (y * z + x * w);
    r.m[2][2] = 1 - 2 * (x * x + y * y);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Equals Translate * Rotate * Scale without the two products. Scale acts first, so it multiplies
// the columns of the rotation; scaling rows would stretch along the parent's axes instead.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= s.x;
        r.m[row][1] *= s.y;
        r.m[row][2] *= s.z;
    }
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float n, float f) {
    const float t = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad / 2);
    Matrix4x4 r;
    r.m[0][0] = t / (aspect > 0 ? aspect : 1);
    r.m[1][1] = t;
    // n and f must differ. With n = 1 and f = 3 these two entries are 2 and -3: z = 1 gives -1 / 1
    // = -1, and z = 3 gives 3 / 3 = 1.
    r.m[2][2] = (f + n) / (f - n);
    r.m[2][3] = -2 * f * n / (f - n);
    // Copies z into w, so the later divide shrinks distant points.
    r.m[3][2] = 1;
    r.m[3][3] = 0;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float hw, float hh, float n, float f) {
    Matrix4x4 r;
    // hw and hh are half extents, so x = hw lands on 1; a non-positive one falls back to a factor
    // of 1.
    r.m[0][0] = hw > 0 ? 1 / hw : 1;
    r.m[1][1] = hh > 0 ? 1 / hh : 1;
    r.m[2][2] = 2 / (f - n);
    r.m[2][3] = -(f + n) / (f - n);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
    const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
    const float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    if (std::fabs(w) < 1e-12f) w = 1e-12f;
    return {x / w, y / w, z / w};
}

// Skips the bottom row and the divide, which is enough for products of Translate, Rotate and
// Scale.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation, as directions have no position.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting.
    float a[4][8];
    // The right half starts as the identity. Row steps that turn the left half into the identity
    // turn the right half into the inverse.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            a[i][j] = m[i][j];
            a[i][j + 4] = i == j ? 1.0f : 0.0f;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        }
        // A singular matrix, such as Scale with a zero component, yields the identity, so callers
        // cannot tell failure from a real result.
        if (std::fabs(a[pivot][col]) < 1e-12f) return identity();
        if (pivot != col) {
            for (int j = 0; j < 8; ++j)
                std::swap(a[pivot][j], a[col][j]);
        }
        const float inv = 1.0f / a[col][col];
        for (int j = 0; j < 8; ++j)
            a[col][j] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const float factor = a[r][col];
            if (factor == 0) continue;
            for (int j = 0; j < 8; ++j)
                a[r][j] -= factor * a[col][j];
        }
    }
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a[i][j + 4];
    }
    return r;
}

}  // namespace engine
