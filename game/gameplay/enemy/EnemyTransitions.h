#pragma once
// The opponent's state changes as a pure rule over what it sees this step, so the whole table can be
// read (and tested) in one place; EnemyBehaviourSystem gathers the facts and runs the actions.

#include "game/gameplay/enemy/EnemyState.h"

namespace Velmora {

struct EnemySituation {
    EnemyState current = EnemyState::Idle;
    bool fellOff = false;           // head below the field, agent off or object inactive
    bool gameplay = true;           // the game state is Gameplay
    bool fallingOrPushed = false;   // Falling or Pushed on the entity
    bool striking = false;          // StrikeAttack on the entity
    bool holdsBall = false;         // a ball in its hands
    bool playerHoldsBall = false;
    int looseBalls = 0;             // pickable balls on the field
    bool hasBallTarget = false;     // walking to a chosen ball
    bool attackTutorialDone = false; // "vlm.tutorialSwipeToAttack"
    bool atShootingSpot = false;    // within reach of its chosen spot
    bool attackTutorialStep = false; // the SwipeToAttack tutorial step is running
    bool inStrikeReach = false;     // close to the player and fast enough to strike
};

namespace EnemyTransitions {

// The state after this step's decision. Falling is checked first (a fall wins over everything, even
// outside Gameplay); outside Gameplay the state is kept.
EnemyState Next(const EnemySituation& s);

} // namespace EnemyTransitions

} // namespace Velmora
