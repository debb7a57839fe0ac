#include "game/gameplay/movement/MovementSystem.h"

#include "game/gameplay/movement/PlayerMovementSystem.h"

namespace Velmora {

MovementSystem::MovementSystem(Contexts& contexts) {
    Add<PlayerMovementSystem>(contexts); // the player from the joystick
    //                                      EnemyBehaviourSystem: the opponent
}

} // namespace Velmora
