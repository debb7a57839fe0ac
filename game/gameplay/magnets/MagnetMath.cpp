/*
 * Stateless formulas that the magnets chain together: closeness gives the elevation, elevation and
 * distance give the speed, and both give the launch vector.
 */
#include "game/gameplay/magnets/MagnetMath.h"

#include <cmath>

namespace Velmora::MagnetMath {

namespace {
constexpr float DegToRad = 0.017453292f;
}

float Closeness(float throwDistance, float maxMagnetShootDistance) {
    if (maxMagnetShootDistance <= 0) return 0;
    return engine::math::Clamp01((maxMagnetShootDistance - throwDistance) / maxMagnetShootDistance);
}

float Elevation(float angleAtMaxDistance, float angleNearTarget, float closeness) {
    return angleAtMaxDistance + (angleNearTarget - angleAtMaxDistance) * closeness;
}

float LaunchSpeed(float distance, float degrees, float g) {
    const float theta = degrees * DegToRad;
    const float s = std::sin(-2 * theta);
    if (s == 0) return 0;
    // Range formula for a landing at launch height. Negative gravity and a negative sine give a
    // positive square: 10 units at 45 degrees with -9.81 give 98.1, so a speed of about 9.9.
    const float v2 = distance * g / s;
    return v2 > 0 ? std::sqrt(v2) : 0;
}

engine::Vector3 LocalLaunch(float degrees, float speed, float velocityMultiplier) {
    const float theta = degrees * DegToRad;
    return {0, std::sin(theta) * speed * velocityMultiplier, std::cos(theta) * speed * velocityMultiplier};
}

float ReleaseDistance(float minDistance, float maxDistance, float minStartPositionAngle, float approachAngle) {
    const float r = minStartPositionAngle != 0
                        ? engine::math::Clamp01((minStartPositionAngle - approachAngle) / minStartPositionAngle)
                        : 0;
    // With distances 0.5 and 1.5 and an angle of 30, an approach at 15 degrees releases at 1.0.
    return minDistance + (maxDistance - minDistance) * r;
}

float AngleToZ(float dx, float dz) {
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < 1e-15f) return 0;
    // The clamp keeps rounding from pushing the cosine outside the range acos accepts.
    return std::acos(engine::math::Clamp(dz / length, -1, 1)) * 57.29578f;
}

} // namespace Velmora::MagnetMath
