#pragma once
// The rules of shots and goals as plain functions, shared by the systems and their tests.

#include <cstdint>

#include "engine/math/Math.h"

namespace Velmora {

class FieldConfig;

namespace ShotRules {

// The velocity's (x, y) part points within 70° of straight down; a vector too short to give an angle
// passes. Goals and landings both use it.
bool MovesDownward(const engine::Vector3& velocity);

// Points of a goal thrown from `distance` (world units from the throw's start to the basket):
// 1 up to and including DoublePointsThreshold, 2 below TriplePointsThreshold, 3 beyond it. A throw
// from exactly TriplePointsThreshold scores 2, like a foot on the line.
std::int32_t PointsForDistance(const FieldConfig& field, float distance);

// Points taken off the thrower's remaining score for a goal worth `points`: at least 1.
std::int32_t Deduction(std::int32_t points);

// Shot impulse helpers: GetSpeedModifier is 0 below minSpeed, rising to 1 at maxSpeed (0 when the
// two bounds are equal); the upward boost is |v| × that × upForceFactor.
float GetSpeedModifier(float speed, float minSpeed, float maxSpeed);
float GetUpForceModifiers(const engine::Vector3& velocity, float minSpeed, float maxSpeed, float upForceFactor);

} // namespace ShotRules
} // namespace Velmora
