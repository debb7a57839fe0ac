/*
 * Stateless arithmetic for shots and goals: an angle test on the x-y velocity, a
 * distance-to-points table with a minimum deduction, and a speed ramp that scales the upward
 * boost.
 */
#include "game/gameplay/shooting/ShotRules.h"

#include <cmath>

#include "game/flow/levels/FieldConfig.h"

namespace Velmora::ShotRules {

bool MovesDownward(const engine::Vector3& velocity) {
    const engine::Vector2 v(velocity.x, velocity.y);
    const float length = engine::math::Magnitude(v);
    // A ball at rest or moving only along z has no x-y angle to measure, and dividing by its
    // length would fail.
    if (length < 1e-15f) return true;
    const float cosine = engine::math::Clamp(-v.y / length, -1, 1);
    return std::acos(cosine) * 57.29578f < 70;
}

std::int32_t PointsForDistance(const FieldConfig& field, float distance) {
    if (distance <= field.DoublePointsThreshold) return 1;
    if (distance <= field.TriplePointsThreshold) return 2;
    return 3;
}

std::int32_t Deduction(std::int32_t points) { return points < 2 ? 1 : points; }

float GetSpeedModifier(float speed, float minSpeed, float maxSpeed) {
    // Equal bounds would divide by zero. With bounds 2 and 6, speed 5 gives 0.75.
    if (minSpeed == maxSpeed) return 0;
    const float t = (speed - minSpeed) / (maxSpeed - minSpeed);
    if (t < 0) return 0;
    return t < 1 ? t : 1;
}

float GetUpForceModifiers(const engine::Vector3& velocity, float minSpeed, float maxSpeed, float upForceFactor) {
    const float speed = engine::math::Magnitude(velocity);
    return speed * GetSpeedModifier(speed, minSpeed, maxSpeed) * upForceFactor;
}

} // namespace Velmora::ShotRules
