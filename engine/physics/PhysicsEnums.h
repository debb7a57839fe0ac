#pragma once
// Small value types shared by the physics components and queries.

#include <cstdint>

namespace engine {

// How AddForce changes a body's velocity (m = mass, dt = the next step's length):
//   Force            dv = F / m * dt   (continuous; applied during the next Simulate only)
//   Acceleration     dv = F * dt       (continuous, mass ignored; next Simulate only)
//   Impulse          dv = F / m        (at once)
//   VelocityChange   dv = F            (at once, mass ignored)
enum class ForceMode { Force = 0, Acceleration = 1, Impulse = 2, VelocityChange = 3 };

// Discrete bodies may tunnel through thin geometry at high speed; the continuous modes sweep the
// body's core sphere between steps (against static and kinematic geometry).
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

// The local axis a capsule's length runs along.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

// Which sides of a character controller touched something during its last Move (bit set).
enum CollisionFlags : std::uint32_t { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

} // namespace engine
