/*
 * Decides the opponent's next state from one snapshot of facts, storing nothing and acting on
 * nothing. The fall and game state tests come before the switch on the current state, and within a
 * case the first match wins. One call makes at most one change, so longer paths take several
 * steps.
 */
#include "game/gameplay/enemy/EnemyTransitions.h"

namespace Velmora::EnemyTransitions {

EnemyState Next(const EnemySituation& s) {
    if (s.fellOff) return EnemyState::Falling;
    if (!s.gameplay) return s.current;
    // Placed after the gameplay test, so a push outside Gameplay leaves the state alone.
    if (s.fallingOrPushed) return EnemyState::Falling;
    switch (s.current) {
    case EnemyState::Idle:
        if (s.striking) return EnemyState::Idle; // its own strike ends first
        if (s.holdsBall) return EnemyState::GoingToShootPosition;
        if (s.playerHoldsBall) return EnemyState::ChasingOpponent;
        if (s.looseBalls > 0) return EnemyState::SearchingForBall;
        return EnemyState::Idle;
    case EnemyState::SearchingForBall:
        if (s.holdsBall) return EnemyState::GoingToShootPosition;
        // A chosen target keeps the search going even when looseBalls has dropped to 0.
        if (!s.hasBallTarget && s.looseBalls == 0) return EnemyState::Idle;
        return EnemyState::SearchingForBall;
    case EnemyState::GoingToShootPosition:
        // Before the attack tutorial it waits where it is, ball in hands.
        if (s.attackTutorialDone && s.atShootingSpot) return EnemyState::Shooting;
        return EnemyState::GoingToShootPosition;
    case EnemyState::Shooting:
        if (s.attackTutorialStep) return EnemyState::Shooting; // never throws during that step
        if (!s.holdsBall) return EnemyState::SearchingForBall;
        return EnemyState::Shooting;
    case EnemyState::ChasingOpponent:
        // Tested before holdsBall: if the player lost the ball and this character has it, this
        // call gives SearchingForBall and the next GoingToShootPosition.
        if (!s.playerHoldsBall) return EnemyState::SearchingForBall;
        if (s.holdsBall) return EnemyState::GoingToShootPosition;
        if (s.inStrikeReach) return EnemyState::AttackingOpponent;
        return EnemyState::ChasingOpponent;
    case EnemyState::AttackingOpponent:
        if (!s.striking || s.holdsBall) return EnemyState::Idle;
        return EnemyState::AttackingOpponent;
    case EnemyState::Falling: return EnemyState::Idle; // neither fallen nor pushed any more
    }
    return s.current;
}

} // namespace Velmora::EnemyTransitions
