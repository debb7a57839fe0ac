#pragma once
// Conversions between the engine's math types and Bullet's. Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include "engine/math/Math.h"

namespace engine::physics_internal {

struct Pose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
};

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
inline Pose FromBt(const btTransform& t) { return Pose{FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

// Poses closer than this are the same: a transform read back after the world wrote it differs only
// by rounding, and must not count as a teleport.
inline bool SamePose(const Pose& a, const Pose& b) {
    Vector3 d = a.position - b.position;
    if (d.x * d.x + d.y * d.y + d.z * d.z > 1e-8f) return false;
    // Quaternions that went through float round trips are not exactly unit length.
    double dot = std::fabs(double(a.rotation.x) * b.rotation.x + double(a.rotation.y) * b.rotation.y +
                           double(a.rotation.z) * b.rotation.z + double(a.rotation.w) * b.rotation.w);
    return dot > 1 - 1e-6;
}

} // namespace engine::physics_internal
