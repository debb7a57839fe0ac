/*
 * Provides scalar, vector, rotation and colour helpers on top of GLM types, with angles taken and
 * returned in degrees. Degenerate input mostly yields a zero vector, a zero angle or the identity
 * rotation instead of a division by zero. Interpolation clamps t to 0..1 except in LerpUnclamped.
 * Normalize returns zero for a tiny vector, and the rotation builders test for that result. Euler
 * and EulerAngles share one axis order and must change together.
 */
#include "engine/math/Math.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/matrix_access.hpp>

namespace engine::math {

// The lower bound is applied last, so it wins if the bounds are swapped: Clamp(5, 10, 0) gives 10.
float Clamp(float value, float min, float max) { return std::max(min, std::min(max, value)); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero. A descending range works too: from 20 to 10, the value 15 gives
    // 0.5.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target here prevents overshoot: from 0 to 10 in steps of 3 the values are 3,
    // 6, 9, 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Shortest signed turn, in (-180, 180]. From 350 to 10, fmod gives -340, which becomes 20; from 10
// to 350 it gives 340, which becomes -20.
float DeltaAngle(float current, float target) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000, and never falls below
    // 1e-6, so values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

float Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }
float SqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

Vector3 Normalize(const Vector3& v) {
    float m = Magnitude(v);
    return m > Epsilon ? v / m : Vector3(0);
}

float Magnitude(const Vector2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Vector2 Normalize(const Vector2& v) {
    float m = Magnitude(v);
    return m > Epsilon ? v / m : Vector2(0);
}

float Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    float dot = Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Rad2Deg;
}

float Angle(const Vector2& from, const Vector2& to) { return Angle(Vector3(from, 0), Vector3(to, 0)); }

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    // Turning (1,0,0) to (0,1,0) about (0,0,1) gives +90, and swapping the two vectors gives -90.
    // A zero dot product counts as positive.
    float sign = Dot(axis, Cross(from, to)) < 0 ? -1.0f : 1.0f;
    return angle * sign;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float distance = Magnitude(delta);
    // The zero test matters for a negative step, which passes the first check and would otherwise
    // divide by zero.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = SqrMagnitude(v);
    // With v = (3,4,0) and a limit of 2.5, 25 exceeds 6.25, so v is scaled to (1.5,2,0).
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sq = SqrMagnitude(onNormal);
    if (sq < 1e-15f) return Vector3(0);
    // Dividing by the squared length means onNormal need not be a unit vector: (3,4,0) on (2,0,0)
    // gives 6/4 times (2,0,0), or (3,0,0).
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalize(forward);
    if (SqrMagnitude(f) == 0.0f) return Identity();
    Vector3 r = Normalize(Cross(up, f));
    if (SqrMagnitude(r) == 0.0f) {
        // Forward parallel to up: pick any right axis perpendicular to forward.
        r = Normalize(Cross(std::fabs(f.y) < 0.99f ? Up : Right, f));
    }
    // Up is rebuilt from the other two axes, so the given up need not be perpendicular to forward.
    // The matrix columns are right, up and forward.
    Vector3 u = Cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalize(from), b = Normalize(to);
    if (SqrMagnitude(a) == 0.0f || SqrMagnitude(b) == 0.0f) return Identity();
    float d = Dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity();
    // For opposite directions the cross product vanishes, so a half turn about any perpendicular
    // axis is used. Right fails to give one when a lies along it, and Up then takes over.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Cross(Right, a);
        if (SqrMagnitude(axis) < 1e-6f) axis = Cross(Up, a);
        return glm::angleAxis(Pi, Normalize(axis));
    }
    Vector3 c = Cross(a, b);
    // Normalizing (1 + cos, cross) gives the half-angle quaternion without trigonometry. From
    // (1,0,0) to (0,1,0), w and z are both 1 before normalizing, which is 90 degrees about z.
    return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalize(axis);
    if (SqrMagnitude(n) == 0.0f) return Identity();
    return glm::angleAxis(degrees * Deg2Rad, n);
}

Quaternion Euler(float x, float y, float z) {
    // The rightmost factor applies first: z, then x, then y.
    return AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward);
}

Quaternion Euler(const Vector3& d) { return Euler(d.x, d.y, d.z); }

namespace {
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // Snaps values just under 360 to 0, so a tiny negative angle from rounding does not read as
    // almost a full turn.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}
} // namespace

Vector3 EulerAngles(const Quaternion& qIn) {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m[col][row]; element (row 1, col 2) = -sin(x).
    float sx = -m[2][1];
    sx = Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Beyond about 89.2 degrees of x, the terms used here shrink towards zero and y and z can no
    // longer be told apart reliably.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // Results lie in 0..360, so an x of -30 comes back as 330.
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
Quaternion NormalizeQ(const Quaternion& q) { return glm::normalize(q); }

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    // q and -q are the same rotation; flipping one when the dot product is negative makes the
    // blend take the shorter way.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::slerp(a, bb, Clamp01(t)));
}

Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    // Blending the components shortens the quaternion, so it must be normalized again. Unlike
    // Slerp, the turning speed is not constant over t.
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                     a.z + (bb.z - a.z) * t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal, which makes RotateTowards finish
    // exactly on its target.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit gives a negative t,
    // which Slerp clamps to 0, so the rotation stays put.
    return Slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::string ToString(const Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

} // namespace engine::math
