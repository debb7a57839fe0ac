#pragma once
// Why a character was pushed over (stored as a 32-bit integer in Pushed).

#include <cstdint>

namespace Velmora {

enum class PushedCause : std::int32_t { CaptureAttack = 0, TackleAttack = 1, Obstacle = 2, KnockoutBall = 3 };

} // namespace Velmora
