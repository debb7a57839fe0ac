#pragma once
// The kinds of bumper (stored as a 32-bit integer in Obstacle.obstacleType).

#include <cstdint>

namespace Velmora {

enum class ObstacleType : std::int32_t { VerticalBumper = 0, SlideBumper = 1, PendulumBumped = 2 };

} // namespace Velmora
