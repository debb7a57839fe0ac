/*
 * Gives each opponent state a fixed text; the strings are literals, so callers never free them.
 */
#include "game/gameplay/enemy/EnemyState.h"

namespace Velmora {

const char* EnemyStateName(EnemyState state) {
    switch (state) {
    case EnemyState::Idle: return "Idle";
    case EnemyState::SearchingForBall: return "SearchingForBall";
    case EnemyState::GoingToShootPosition: return "GoingToShootPosition";
    case EnemyState::Shooting: return "Shooting";
    case EnemyState::ChasingOpponent: return "ChasingOpponent";
    case EnemyState::AttackingOpponent: return "AttackingOpponent";
    case EnemyState::Falling: return "Falling";
    }
    // Reached by a value outside 0 to 6, such as a stored 7 cast to EnemyState.
    return "unknown";
}

} // namespace Velmora
