#pragma once
// Math types and the operations the game uses. Y is up, +Z is forward, +X is right; a positive
// rotation about Y turns +Z towards +X. Angles in the public API are degrees unless a name says Rad.

#include <cmath>
#include <string>

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

namespace math {

inline constexpr float Epsilon = 1e-5f;
inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

inline const Vector3 Up{0, 1, 0};
inline const Vector3 Down{0, -1, 0};
inline const Vector3 Forward{0, 0, 1};
inline const Vector3 Back{0, 0, -1};
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Left{-1, 0, 0};
inline const Vector3 Zero{0, 0, 0};
inline const Vector3 One{1, 1, 1};

inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

float Clamp(float value, float min, float max);
float Clamp01(float value);
float Lerp(float a, float b, float t);         // t clamped to [0, 1]
float InverseLerp(float a, float b, float value); // clamped to [0, 1]; 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float DeltaAngle(float current, float target); // shortest signed difference in degrees
bool Approximately(float a, float b);

float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
// Unit vector, or zero when the length is not above 1e-5.
Vector3 Normalize(const Vector3& v);
Vector2 Normalize(const Vector2& v);
float Magnitude(const Vector2& v);
// Unsigned angle in degrees in [0, 180]; 0 when either vector is (nearly) zero.
float Angle(const Vector3& from, const Vector3& to);
float Angle(const Vector2& from, const Vector2& to);
// Angle in degrees from `from` to `to`, signed by the rotation's direction about `axis`.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t); // t clamped
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 Scale(const Vector3& a, const Vector3& b);

// Rotation whose +Z looks along `forward` and whose +Y is as close to `up` as possible.
// A zero forward gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
// Shortest-arc rotation taking the direction `from` to the direction `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation by z degrees about Z, then x about X, then y about Y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion Inverse(const Quaternion& q);
Quaternion NormalizeQ(const Quaternion& q);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped, shortest path
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
float Angle(const Quaternion& a, const Quaternion& b); // degrees
Vector3 Rotate(const Quaternion& q, const Vector3& v);

Color Lerp(const Color& a, const Color& b, float t);

std::string ToString(const Vector3& v);

} // namespace math
} // namespace engine
