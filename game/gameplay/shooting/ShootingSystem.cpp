#include "game/gameplay/shooting/ShootingSystem.h"

#include "game/gameplay/magnets/BallMagnetSystem.h"
#include "game/gameplay/magnets/BallToEnemyMagnetSystem.h"
#include "game/gameplay/shooting/PlayerBallShootingSystem.h"

namespace Velmora {

ShootingSystem::ShootingSystem(Contexts& contexts) {
    Add<PlayerBallShootingSystem>(contexts); // a swipe throws the held ball
    Add<BallMagnetSystem>(contexts);         // shots homing on the basket
    Add<BallToEnemyMagnetSystem>(contexts);  // knockout shots homing on an opponent
}

} // namespace Velmora
