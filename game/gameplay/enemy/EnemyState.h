#pragma once
// The opponent's decision state (stored as a 32-bit integer in Enemy.currentState).

#include <cstdint>

namespace Velmora {

enum class EnemyState : std::int32_t {
    Idle = 0,
    SearchingForBall = 1,
    GoingToShootPosition = 2,
    Shooting = 3,
    ChasingOpponent = 4,
    AttackingOpponent = 5,
    Falling = 6,
};

// The member name ("Idle" ...), "unknown" for anything else.
const char* EnemyStateName(EnemyState state);

} // namespace Velmora
