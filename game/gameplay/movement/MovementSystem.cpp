#include "game/gameplay/movement/MovementSystem.h"

#include "game/gameplay/enemy/EnemyBehaviourSystem.h"
#include "game/gameplay/movement/PlayerMovementSystem.h"

namespace Velmora {

MovementSystem::MovementSystem(Contexts& contexts) {
    Add<PlayerMovementSystem>(contexts); // the player from the joystick
    Add<EnemyBehaviourSystem>(contexts);  // the opponent's decisions
}

} // namespace Velmora
