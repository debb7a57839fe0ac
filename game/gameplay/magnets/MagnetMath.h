#pragma once
// The launch formulas of the magnets, as plain functions (angles in degrees, distances in world units).

#include "engine/math/Math.h"

namespace Velmora::MagnetMath {

// 1 for a throw from the target, falling to 0 at maxMagnetShootDistance or farther.
float Closeness(float throwDistance, float maxMagnetShootDistance);
// The elevation for that closeness, between the far and the near angle.
float Elevation(float angleAtMaxDistance, float angleNearTarget, float closeness);
// Speed that carries a projectile `distance` at elevation `degrees` under gravity `g` (negative y).
float LaunchSpeed(float distance, float degrees, float g);
// The launch vector in the ball's own frame (looking at the target): (0, sin θ, cos θ) × speed × multiplier.
engine::Vector3 LocalLaunch(float degrees, float speed, float velocityMultiplier);
// Release distance of the basket magnet: the near distance for a ball coming in at
// minStartPositionAngle or more from the z axis, the far one straight along it.
float ReleaseDistance(float minDistance, float maxDistance, float minStartPositionAngle, float approachAngle);
// Degrees between the horizontal vector (dx, dz) and the world z axis (0 when it is too short).
float AngleToZ(float dx, float dz);

} // namespace Velmora::MagnetMath
