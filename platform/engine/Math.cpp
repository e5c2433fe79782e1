/*
 * Builds, combines and interpolates rotations and vectors, with angles in degrees outside and
 * radians inside. In a product the right-hand quaternion acts first. Rotating a vector and both
 * slerps expect unit quaternions or handle lengths apart from directions, so the builders
 * normalise their results or start from unit parts. Near-zero inputs take an early exit with a
 * plain value before anything is divided by their length.
 */
#include "platform/engine/Math.h"

namespace engine {

// Each factor turns about one axis by half the given angle in its sine and cosine. Euler(0, 90, 0)
// gives about (0, 0.707, 0, 0.707), which turns +z onto +x.
Quaternion Quaternion::Euler(Vector3 d) {
    const float hx = d.x * Mathf::Deg2Rad / 2, hy = d.y * Mathf::Deg2Rad / 2,
                hz = d.z * Mathf::Deg2Rad / 2;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Computes q * v * q^-1 with v as a quaternion of zero w. Inverse() only flips signs, so this is a
// pure rotation only for a unit q; one of length 2 would also scale v by 4.
Vector3 Quaternion::operator*(Vector3 v) const {
    const Quaternion p{v.x, v.y, v.z, 0};
    const Quaternion r = (*this) * p * Inverse();
    return {r.x, r.y, r.z};
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): rotation order z, x, y.
    const float sinx = 2 * (w * x - y * z);
    float ex, ey, ez;
    // With x at plus or minus 90 degrees, y and z turn about the same axis and cannot be told
    // apart. z is set to 0 and y takes the whole turn.
    if (std::fabs(sinx) >= 0.9999f) {
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z)) * Mathf::Rad2Deg;
        ez = 0;
    } else {
        // asin yields only -90 to 90, so other angles may come back for the same rotation:
        // Euler(120, 0, 0) reads as about (60, 180, 180).
        ex = std::asin(sinx) * Mathf::Rad2Deg;
        ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    // Negative angles move up by a full turn, so -90 reads as 270.
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine

namespace engine {

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN; the clamp prevents that.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0;
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq <= maxLength * maxLength) return v;
    // (3, 4, 0) with a limit of 2.5 has length 5 and becomes (1.5, 2, 0).
    return v / std::sqrt(sq) * maxLength;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float dist = d.magnitude();
    // Returning the target itself stops overshoot and lets callers compare for equality on
    // arrival; the second test avoids dividing by zero.
    if (dist <= maxDistanceDelta || dist < 1e-9f) return target;
    return current + d / dist * maxDistanceDelta;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-9f || lb < 1e-9f) return Lerp(a, b, t);
    const Vector3 na = a / la, nb = b / lb;
    const float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(dot) * t;
    // The part of nb at right angles to na. Once normalised, it spans with na the plane in which
    // the direction turns.
    Vector3 rel = nb - na * dot;
    if (rel.sqrMagnitude() < 1e-12f) {
        // Parallel or opposite: any perpendicular axis will do.
        rel = std::fabs(na.x) < 0.9f ? Cross(na, right()) : Cross(na, up());
    }
    rel = rel.normalized();
    const Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
    // The length is blended apart from the direction: lengths 1 and 3 at t = 0.5 give 2.
    return dir * (la + (lb - la) * t);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    // Each axis is smoothed alone, so maxSpeed limits each component and not the length of the
    // velocity.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
    // Game Programming Gems 4, chapter 1.10: a critically damped spring.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of e^-x. From 0 towards 10 at rest, with smoothTime 1 and deltaTime
    // 0.5, x is 1, this is about 0.368, and the output is about 2.63 with velocity 7.37.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target closer: maxSpeed 3 and smoothTime 0.5 let it lie at most
    // 1.5 away. originalTo keeps the real target for the check below.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides are equal when the step passed the real target; the result then snaps to it and
    // the velocity becomes 0.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
    }
    return output;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() < 1e-12f) return identity();
    const float h = degrees * Mathf::Deg2Rad / 2;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-12f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Looking along `up`: pick any right axis.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::forward(), f);
    }
    r = r.normalized();
    // Recomputed from f and r, so the three axes are at right angles even when the given up was
    // tilted.
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f -> quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is not small, since s is four times it and
    // divides the others. Looking along -z gives trace -1 and m11 = 1, so s = 4 and y = 1, a half
    // turn about +y.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() < 1e-12f || b.sqrMagnitude() < 1e-12f) return identity();
    const float d = Vector3::Dot(a, b);
    // For opposite vectors the cross product vanishes and gives no axis, so a half turn about some
    // perpendicular is used; the second try covers a lying along x.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and d is cos of the full angle; adding 1 and normalising
    // yields the half angle. From +z to +x, (0, 1, 0, 1) becomes 90 degrees about +y.
    return Quaternion{c.x, c.y, c.z, 1 + d}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping one keeps the blend on the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // sin(theta) is close to 0 here and would divide badly, so a straight blend, normalised again,
    // stands in.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(d);
    const float sa = std::sin((1 - t) * theta) / std::sin(theta);
    const float sb = std::sin(t * theta) / std::sin(theta);
    return Quaternion{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb,
                      a.w * sa + b.w * sb}
        .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Angles below about 0.16
    // degrees report as 0.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

}  // namespace engine
